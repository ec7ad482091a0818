#pragma once

#include "visual_object/figures/angle_body.h"
#include "visual_object/figures/object_and_text.h"
#include "visual_object/kinds/measurement.h"

namespace MIRT_image_impl {

class OvlVisualObjectAngle;

class OvlVisualObjectAngleComposite
    : public OvlVisualObjectImplementationObjectAndTextBasis<
          eVISUAL_OBJECT_ANGLE_TEXT, eVISUAL_OBJECT_ANGLE, private_type<OvlVisualObjectAngle, 0>> {
protected:
    explicit OvlVisualObjectAngleComposite(const LineSetup& setup);

    DragOutcome F_DragObject(Point grip, double* dx, double* dy) override;
    POINT F_GetLeaderAnchor() const override;

    /// What the latest F_DragObject did.
    DragOutcome BodyDrag = DragOutcome::Unchanged;
};

/// An angle whose caption shows its degrees, counter-clockwise from leg 2 to leg 1.
class OvlVisualObjectAngle final
    : public OvlVisualObjectMeasuringBasis<OvlVisualObjectAngleComposite> {
public:
    template <class Object, class Method>
    OvlVisualObjectAngle(const Object* object, Method getRatio, const LineSetup& setup)
        : OvlVisualObjectAngle(MakeRatioAdapter(object, getRatio), setup) {}

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_ANGLE_KIND; }
    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override;
    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override;

private:
    OvlVisualObjectAngle(RatioAdapter ratio, const LineSetup& setup);

    bool F_UpdateMeasureText();
};

}  // namespace MIRT_image_impl
