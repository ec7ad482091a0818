#include "visual_object/kinds/call_out.h"

namespace MIRT_image_impl {

OvlVisualObjectCallOut::OvlVisualObjectCallOut(HeadSize head, double grow, Point spot)
    : OvlVisualObjectArrowHeadBasis(MarkerSetup{{0.0, 0.0, grow}, spot}, head, /*apexOffset=*/0.0,
                                    /*shift=*/0.0) {}

int OvlVisualObjectCallOut::I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                                               double oy) const {
    const ExportRequest request{buffer, sx, sy, ox, oy};
    return request.Answer(DrwVisualObjectSerialization::WriteCallOut(
        request.Map(ObjectPart::F_GetPosition()), F_ExportCaption(request)));
}

Segment OvlVisualObjectCallOut::F_GetHeadAxis() const {
    return {ObjectPart::F_GetPosition(), CaptionPart::F_GetPosition()};
}

bool OvlVisualObjectCallOut::F_IsHeadVisible() const { return F_IsLeaderLineVisible(); }

}  // namespace MIRT_image_impl
