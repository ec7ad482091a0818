#pragma once

#include "visual_object/figures/two_lines_body.h"
#include "visual_object/kinds/measurement.h"

namespace MIRT_image_impl {

class OvlVisualObjectAngleBetweenLines;

/// Two lines whose caption shows the smaller angle between them, and then the larger one.
class OvlVisualObjectAngleBetweenLines final
    : public OvlVisualObjectMeasuringBasis<OvlVisualObjectImpl<
          eVISUAL_OBJECT_LINE_LINE_TEXT, private_type<OvlVisualObjectAngleBetweenLines, 0>>> {
public:
    template <class Object, class Method>
    OvlVisualObjectAngleBetweenLines(const Object* object, Method getRatio, const LineSetup& setup)
        : OvlVisualObjectAngleBetweenLines(MakeRatioAdapter(object, getRatio), setup) {}

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_ANGLE_BETWEEN_LINES_KIND; }
    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override;
    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override;

private:
    OvlVisualObjectAngleBetweenLines(RatioAdapter ratio, const LineSetup& setup);

    bool F_UpdateMeasureText();
};

}  // namespace MIRT_image_impl
