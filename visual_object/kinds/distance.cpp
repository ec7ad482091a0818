#include "visual_object/kinds/distance.h"

namespace MIRT_image_impl {
namespace {

/// Whole pixels. Moving both ends by a fraction can leave 99.99999999999999, which is still 100.
double WholeExtent(double difference) {
    const double extent = std::abs(difference);
    return std::abs(extent - std::round(extent)) <= 1e-6 ? std::round(extent) : std::trunc(extent);
}

}  // namespace

OvlVisualObjectDistanceComposite::OvlVisualObjectDistanceComposite(const LineSetup& setup)
    : OvlVisualObjectImplementationObjectAndTextBasis(setup, setup.Centre, setup.Handle.Height) {}

DragOutcome OvlVisualObjectDistanceComposite::F_DragObject(Point grip, double* dx, double* dy) {
    const Point from = ObjectPart::F_GetPosition();
    return Following(ObjectPart::F_Drag(grip, dx, dy),
                     [&] { return F_CaptionFollows(from) && F_RefreshLeaderLine(); });
}

POINT OvlVisualObjectDistanceComposite::F_GetLeaderAnchor() const {
    const auto line = FrameOf(F_GetSegment());
    if (!line) return TruncatedPixel(F_GetSegment().From);
    const double along = std::clamp(line->Along(CaptionPart::F_GetPosition()), 0.0, line->Length);
    return TruncatedPixel(line->At(along, 0));
}

OvlVisualObjectDistance::OvlVisualObjectDistance(RatioAdapter ratio, const LineSetup& setup)
    : OvlVisualObjectMeasuringBasis(std::move(ratio), setup) {
    F_UpdateMeasureText({setup.Length, 0.0});
}

bool OvlVisualObjectDistance::I_VObjectDrag(double x, double y, double* dx, double* dy) {
    const Segment before = F_GetSegment();
    if (!OvlVisualObjectDistanceComposite::I_VObjectDrag(x, y, dx, dy)) return false;
    if (F_GetSegment() == before) return true;
    const Point vector = F_GetSegment().Vector();
    return F_UpdateMeasureText({WholeExtent(vector.X), WholeExtent(vector.Y)});
}

int OvlVisualObjectDistance::I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                                                double oy) const {
    const ExportRequest request{buffer, sx, sy, ox, oy};
    const auto [end1, end2] = F_GetSegment();
    return request.Answer(DrwVisualObjectSerialization::WriteDistance(
        request.Map(end1), request.Map(end2), F_ExportCaption(request)));
}

bool OvlVisualObjectDistance::F_UpdateMeasureText(Point extents) {
    return F_ShowValue(extents, [&](Point scale) {
        return Length({scale.X * extents.X, scale.Y * extents.Y});
    });
}

}  // namespace MIRT_image_impl
