#include "visual_object/kinds/angle_between_lines.h"

namespace MIRT_image_impl {
namespace {

/// In degrees above -90 and up to 90, whichever end comes first.
double DirectionOf(const Segment& line, Point scale) {
    const double dx = line.Vector().X * scale.X;
    return dx == 0 ? 90.0 : SlopeInDegrees(line.Vector().Y * scale.Y / dx);
}

}  // namespace

OvlVisualObjectAngleBetweenLines::OvlVisualObjectAngleBetweenLines(RatioAdapter ratio,
                                                                   const LineSetup& setup)
    : OvlVisualObjectMeasuringBasis(std::move(ratio), setup) {
    F_UpdateMeasureText();
}

bool OvlVisualObjectAngleBetweenLines::I_VObjectDrag(double x, double y, double* dx, double* dy) {
    const DragOutcome outcome = F_Drag({x, y}, dx, dy);
    return outcome == DragOutcome::Reshaped ? F_UpdateMeasureText() : Dragged(outcome);
}

int OvlVisualObjectAngleBetweenLines::I_VObjectWriteText(wchar_t* buffer, double sx, double sy,
                                                         double ox, double oy) const {
    const ExportRequest request{buffer, sx, sy, ox, oy};
    const auto [from1, to1] = Line1::F_GetSegment();
    const auto [from2, to2] = Line2::F_GetSegment();
    return request.Answer(DrwVisualObjectSerialization::WriteAngleBetweenLines(
        request.Map(from1), request.Map(to1), request.Map(from2), request.Map(to2),
        F_ExportCaption(request)));
}

bool OvlVisualObjectAngleBetweenLines::F_UpdateMeasureText() {
    return F_ShowText([this](Point scale) {
        const double between = std::abs(DirectionOf(Line1::F_GetSegment(), scale) -
                                        DirectionOf(Line2::F_GetSegment(), scale));
        const double smaller = between > 90.0 ? 180.0 - between : between;
        return FormatDegrees(smaller) + L'(' + FormatDegrees(180.0 - smaller) + L')';
    });
}

}  // namespace MIRT_image_impl
