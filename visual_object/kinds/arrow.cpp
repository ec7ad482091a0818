#include "visual_object/kinds/arrow.h"

#include "visual_object/kinds/export/serialization.h"

namespace MIRT_image_impl {

OvlVisualObjectArrow::OvlVisualObjectArrow(double length, HeadSize head, double grow, Point centre)
    : OvlVisualObjectArrowHeadBasis(LineSetup{length, {1.0, 1.0, grow}, centre}, head,
                                    /*apexOffset=*/5.0, /*shift=*/1.0) {
    // The tip's handle hides in the head, and is as large as the tail's while selected.
    End1::F_SetSize(0.0, 0.0);
    End1::F_SetGrow(grow + 1.0);
}

int OvlVisualObjectArrow::I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                                             double oy) const {
    const ExportRequest request{buffer, sx, sy, ox, oy};
    const auto [tip, tail] = F_GetSegment();
    return request.Answer(
        DrwVisualObjectSerialization::WriteArrow(request.Map(tail), request.Map(tip)));
}

void OvlVisualObjectArrow::I_VObjectGetBoundingRect(double* left, double* top, double* right,
                                                    double* bottom) const {
    StoreBox(I_VObjectGetBounds(), left, top, right, bottom);
}

Segment OvlVisualObjectArrow::F_GetHeadAxis() const { return F_GetSegment(); }

bool OvlVisualObjectArrow::F_IsHeadVisible() const { return I_VObjectGetVisible(); }

}  // namespace MIRT_image_impl
