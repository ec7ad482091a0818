#pragma once

#include "visual_object/elements/line.h"
#include "visual_object/figures/arrow_head.h"

namespace MIRT_image_impl {

/// A line with a head at end 1, and no caption.
class OvlVisualObjectArrow final
    : public OvlVisualObjectArrowHeadBasis<LineOf<OvlVisualObjectArrow, 0>> {
public:
    OvlVisualObjectArrow(double length, HeadSize head, double grow, Point centre);

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_ARROW_KIND; }
    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override;
    void I_VObjectGetBoundingRect(double* left, double* top, double* right,
                                  double* bottom) const override;

private:
    Segment F_GetHeadAxis() const override;
    bool F_IsHeadVisible() const override;
};

}  // namespace MIRT_image_impl
