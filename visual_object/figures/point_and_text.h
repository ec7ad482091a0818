/*
 * Supplies what the object-and-caption base leaves open for a marker: how a drag carries the
 * caption, where the leader line starts and which bounds count. The base starts the drag, calls
 * back here and, once it succeeds, makes the line anew.
 */
#pragma once

#include "visual_object/elements/marker.h"
#include "visual_object/figures/object_and_text.h"

namespace MIRT_image_impl {

/// A marker with a caption that goes wherever the marker goes.
template <class Tag>
class OvlVisualObjectImpl<eVISUAL_OBJECT_POINT_TEXT, Tag>
    : public OvlVisualObjectImplementationObjectAndTextBasis<eVISUAL_OBJECT_POINT_TEXT,
                                                             eVISUAL_OBJECT_POINT, Tag> {
    using Basis = typename OvlVisualObjectImpl::OvlVisualObjectImplementationObjectAndTextBasis;

public:
    // The handle's height is the clearance: with a height of 8 and a marker at y = 100, the
    // caption starts at 100 + 8 + 50 = 158.
    explicit OvlVisualObjectImpl(const MarkerSetup& setup)
        : Basis(setup, setup.Position, setup.Handle.Height) {}

protected:
    using typename Basis::CaptionPart;
    using typename Basis::ObjectPart;

    DragOutcome F_DragObject(Point grip, double* dx, double* dy) override {
        const Point offset{*dx, *dy};
        return Following(ObjectPart::F_Drag(grip, offset), [&] {
            return CaptionPart::F_MoveBy(offset) && this->F_MoveLeaderLine(offset);
        });
    }

    POINT F_GetLeaderAnchor() const override { return TruncatedPixel(ObjectPart::F_GetPosition()); }

    /// The point itself, not its handle.
    Box F_GetFigureBounds() const override {
        return BoxFrom(ObjectPart::F_GetPosition(), ObjectPart::F_GetPosition());
    }
};

}  // namespace MIRT_image_impl
