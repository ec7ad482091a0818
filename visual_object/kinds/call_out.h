#pragma once

#include "visual_object/figures/arrow_head.h"
#include "visual_object/figures/point_and_text.h"

namespace MIRT_image_impl {

/// A comment whose leader line points at a spot with an arrow head.
class OvlVisualObjectCallOut final
    : public OvlVisualObjectArrowHeadBasis<
          OvlVisualObjectImpl<eVISUAL_OBJECT_POINT_TEXT, private_type<OvlVisualObjectCallOut, 0>>> {
public:
    OvlVisualObjectCallOut(HeadSize head, double grow, Point spot);

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_CALL_OUT_KIND; }
    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override;

private:
    Segment F_GetHeadAxis() const override;
    bool F_IsHeadVisible() const override;
};

}  // namespace MIRT_image_impl
