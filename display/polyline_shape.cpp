/*
 * Keeps a chain of pixel points, draws it through GDI and rebuilds it when the shape is moved,
 * turned or scaled. The current points are overwritten in place, while the creation points and
 * their bounds stay constant, so each transform starts from the same figures and rounding errors
 * do not add up. Drawing works on a shifted copy and leaves the current points alone.
 */
#include "display/polyline_shape.h"

#include <algorithm>

namespace MIRT_image {
namespace {

// Needs at least one point, because the first one seeds all four edges. Right and bottom are the
// outermost coordinates themselves: (2, 5) and (7, 1) give {2, 1, 7, 5}.
RECT BoundsOf(std::span<const POINT> points) {
    RECT bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const POINT& point : points) {
        bounds = {std::min(bounds.left, point.x), std::min(bounds.top, point.y),
                  std::max(bounds.right, point.x), std::max(bounds.bottom, point.y)};
    }
    return bounds;
}

/// Rounds half away from zero, taking the side from the value before it was scaled.
double RoundScaled(double scaled, double unscaled) {
    return ToPixel(unscaled >= 0 ? scaled + 0.5 : scaled - 0.5);
}

}  // namespace

bool DrwDisplayPolyline::DrawTransparent(void*, HDC dc, int dx, int dy) {
    return Polyline(dc, Shift(dx, dy), GetCount());
}

bool DrwDisplayPolyline::DrawOpaque(void* context, HDC dc, int dx, int dy) {
    const bool closed = Points.front().x == Points.back().x && Points.front().y == Points.back().y;
    if (!closed) return DrawTransparent(context, dc, dx, dy);
    const UniqueBrush brush = MakeBrush(BS_SOLID, BkColor);
    if (!brush) return true;
    // Declared after the brush and so destroyed before it, since GDI must not delete a brush that
    // is still selected.
    const ScopedSelection selection(dc, brush.get());
    return Polygon(dc, Shift(dx, dy), GetCount());
}

int DrwDisplayPolyline::GetLeft() const { return BoundsOf(Points).left; }

int DrwDisplayPolyline::GetTop() const { return BoundsOf(Points).top; }

const POINT* DrwDisplayPolyline::Shift(int dx, int dy) {
    // Writes into a buffer sized at construction, so Points must keep its length. The next call
    // overwrites the result.
    std::ranges::transform(Points, ShiftedPoints.begin(),
                           [=](POINT point) { return Shifted(point, dx, dy); });
    return ShiftedPoints.data();
}

DrwImagePolyline::DrwImagePolyline(std::span<const POINT> points)
    : DrwDisplayPolyline(points), CreationBounds(BoundsOf(points)), CreationPoints(Points) {}

bool DrwImagePolyline::Reset() {
    std::ranges::copy(CreationPoints, Points.begin());
    Normalize();
    return true;
}

void DrwImagePolyline::ApplyTransform() {
    const PixelVector exactCentre = CentreOf(CreationBounds);
    // Whole coordinates keep the arms whole: a centre of 2.5 becomes 2.
    const PixelVector centre{std::trunc(exactCentre.X), std::trunc(exactCentre.Y)};
    const POINT home = PositionOf(CreationBounds);
    const PixelVector movedCentre{centre.X + GetX() - home.x, centre.Y + GetY() - home.y};

    std::ranges::transform(CreationPoints, Points.begin(), [&](POINT point) {
        const PixelVector arm{point.x - centre.X, point.y - centre.Y};
        const PixelVector scaled = Scale(arm);
        // The scaled arm is rounded before it is turned, so the orientation works on whole pixels.
        const PixelVector offset =
            Orient({RoundScaled(scaled.X, arm.X), RoundScaled(scaled.Y, arm.Y)});
        return ToPixel(movedCentre.X + offset.X, movedCentre.Y + offset.Y);
    });
    TransformSize(ExtentOf(CreationBounds));
}

}  // namespace MIRT_image
