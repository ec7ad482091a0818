/*
 * Keeps a polygon's caption in step with its shape. Construction and each successful drag
 * recompute the area from the outer contour, and the host's scales and format turn it into caption
 * text. The leader line is anchored at the point of the outline nearest to the caption, found by
 * comparing the sides one by one. Export writes the polygon's own points rather than the contour.
 */
#include "visual_object/kinds/polygon.h"

namespace MIRT_image_impl {
namespace {

struct Approach {
    double Distance;
    Point Nearest;
};

/// How close `side` comes to `point`, and where.
Approach ApproachOf(const Segment& side, Point point) {
    if (const auto frame = FrameOf(side)) {
        const double along = frame->Along(point);
        if (along >= 0 && along <= frame->Length) {
            const Point vector = side.Vector();
            const double run = along * frame->Unit.X;
            // A vertical side would divide by a vector.X near zero. Its foot lies level with the
            // point, so point.Y serves instead.
            const bool vertical = std::abs(vector.X) <= 0.000001;
            return {
                std::abs(frame->Across(point)),
                {side.From.X + run, vertical ? point.Y : side.From.Y + vector.Y * run / vector.X}};
        }
    }
    const Approach first{Length(point - side.From), side.From};
    const Approach second{Length(point - side.To), side.To};
    return second.Distance < first.Distance ? second : first;
}

}  // namespace

OvlVisualObjectPolygonComposite::OvlVisualObjectPolygonComposite(const LineSetup& setup)
    : OvlVisualObjectImplementationObjectAndTextBasis(setup, setup.Centre, setup.Handle.Height) {}

DragOutcome OvlVisualObjectPolygonComposite::F_DragObject(Point grip, double* dx, double* dy) {
    // Must be read before F_Drag changes the position, as the caption follows from the old one.
    const Point from = ObjectPart::F_GetPosition();
    return Following(ObjectPart::F_Drag(grip, dx, dy),
                     [&] { return F_CaptionFollows(from) && F_RefreshSegmentShapes(); });
}

POINT OvlVisualObjectPolygonComposite::F_GetLeaderAnchor() const {
    const Point caption = CaptionPart::F_GetPosition();
    // Side 0 is read without a check, so the polygon needs at least one side. On equal distances
    // the earlier side is kept.
    Approach best = ApproachOf(F_GetPoints().F_GetSide(0), caption);
    for (std::size_t side = 1; side < F_GetPoints().F_GetCount(); ++side) {
        const Approach approach = ApproachOf(F_GetPoints().F_GetSide(side), caption);
        if (approach.Distance < best.Distance) best = approach;
    }
    return TruncatedPixel(best.Nearest);
}

OvlVisualObjectPolygon::OvlVisualObjectPolygon(RatioAdapter ratio, const LineSetup& setup)
    : OvlVisualObjectMeasuringBasis(std::move(ratio), setup) {
    F_UpdateMeasureText();
}

// The caption is measured only after a successful drag. False can also mean that the new text
// failed, in which case the drag is not undone here.
bool OvlVisualObjectPolygon::I_VObjectDrag(double x, double y, double* dx, double* dy) {
    return OvlVisualObjectPolygonComposite::I_VObjectDrag(x, y, dx, dy) && F_UpdateMeasureText();
}

int OvlVisualObjectPolygon::I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                                               double oy) const {
    const ExportRequest request{buffer, sx, sy, ox, oy};
    std::vector<ExportPoint> vertices(F_GetPoints().F_GetCount());
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = request.Map(F_GetPoints().F_GetPoint(i).F_GetPosition());
    return request.Answer(
        DrwVisualObjectSerialization::WritePolygon(vertices, F_ExportCaption(request)));
}

// Shoelace formula: corners (0,0), (4,0), (4,3), (0,3) sum to 24 and give 12. The sign depends on
// the contour's direction, so callers need the absolute value.
double OvlVisualObjectPolygon::F_PolygonArea() const {
    if (F_GetPoints().F_GetCount() <= 2) return 0.0;
    std::vector<double> xs;
    std::vector<double> ys;
    F_GetPoints().F_GetOuterContour(xs, ys);
    double sum = 0.0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const std::size_t next = (i + 1) % xs.size();
        sum += xs[i] * ys[next] - xs[next] * ys[i];
    }
    return 0.5 * sum;
}

bool OvlVisualObjectPolygon::F_UpdateMeasureText() {
    const Box bounds = I_VObjectGetBounds();
    // An area scales by both factors: 12 with scales of 0.5 and 0.5 shows as 3.
    return F_ShowValue({bounds.Width(), bounds.Height()}, [this](Point scale) {
        return std::abs(F_PolygonArea() * scale.X * scale.Y);
    });
}

}  // namespace MIRT_image_impl
