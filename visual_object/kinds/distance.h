#pragma once

#include "visual_object/elements/line.h"
#include "visual_object/figures/object_and_text.h"
#include "visual_object/kinds/measurement.h"

namespace MIRT_image_impl {

class OvlVisualObjectDistance;

class OvlVisualObjectDistanceComposite
    : public OvlVisualObjectImplementationObjectAndTextBasis<
          eVISUAL_OBJECT_LINE_TEXT, eVISUAL_OBJECT_LINE, private_type<OvlVisualObjectDistance, 0>> {
protected:
    explicit OvlVisualObjectDistanceComposite(const LineSetup& setup);

    DragOutcome F_DragObject(Point grip, double* dx, double* dy) override;
    POINT F_GetLeaderAnchor() const override;
};

/// A line whose caption shows its length.
class OvlVisualObjectDistance final
    : public OvlVisualObjectMeasuringBasis<OvlVisualObjectDistanceComposite> {
public:
    template <class Object, class Method>
    OvlVisualObjectDistance(const Object* object, Method getRatio, const LineSetup& setup)
        : OvlVisualObjectDistance(MakeRatioAdapter(object, getRatio), setup) {}

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_DISTANCE_KIND; }
    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override;
    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override;

private:
    OvlVisualObjectDistance(RatioAdapter ratio, const LineSetup& setup);

    bool F_UpdateMeasureText(Point extents);
};

}  // namespace MIRT_image_impl
