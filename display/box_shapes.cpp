/*
 * Draws boxes, ellipses and arcs with GDI, and moves an arc's ends along with its transformed box.
 * Closed shapes share one path: the opaque and transparent draws differ only in brush style, and
 * Paint supplies the outline. Arc ends are worked out afresh from the creation points, so rounding
 * does not build up over repeated transforms.
 */
#include "display/box_shapes.h"

#include <utility>

namespace MIRT_image {

bool DrwDisplayArea::DrawTransparent(void*, HDC dc, int dx, int dy) {
    return DrawWithBrush(BS_NULL, dc, dx, dy);
}

bool DrwDisplayArea::DrawOpaque(void*, HDC dc, int dx, int dy) {
    return DrawWithBrush(BS_SOLID, dc, dx, dy);
}

bool DrwDisplayArea::DrawWithBrush(UINT style, HDC dc, int dx, int dy) const {
    const UniqueBrush brush = MakeBrush(style, BkColor);
    if (!brush) return true;
    const ScopedSelection selection(dc, brush.get());
    return Paint(dc, Shifted(Box, dx, dy));
}

bool DrwDisplayRect::Paint(HDC dc, const RECT& box) const {
    return Rectangle(dc, box.left, box.top, box.right, box.bottom);
}

bool DrwDisplayEllipse::Paint(HDC dc, const RECT& box) const {
    return Ellipse(dc, box.left, box.top, box.right, box.bottom);
}

// The ends swap only when exactly one flip is set: two flips make a half turn, which keeps the
// direction.
bool DrwDisplayArc::DrawTransparent(void*, HDC dc, int dx, int dy) {
    const RECT box = Shifted(Box, dx, dy);
    POINT from = Shifted(Start, dx, dy);
    POINT to = Shifted(End, dx, dy);
    // A mirror image runs clockwise. Drawn the usual way it would be the rest of the ellipse.
    if (GetFlipVertical() != GetFlipHorizontal()) std::swap(from, to);
    return Arc(dc, box.left, box.top, box.right, box.bottom, from.x, from.y, to.x, to.y);
}

bool DrwDisplayArc::DrawOpaque(void* context, HDC dc, int dx, int dy) {
    return DrawTransparent(context, dc, dx, dy);  // There is nothing to fill.
}

bool DrwImageArc::Reset() {
    Start = CreationStart;
    End = CreationEnd;
    return DrwImageBox::Reset();
}

void DrwImageArc::ApplyTransform() {
    // Must come first, because FollowBox reads the new Box.
    DrwImageBox::ApplyTransform();
    Start = FollowBox(CreationStart);
    End = FollowBox(CreationEnd);
}

POINT DrwImageArc::FollowBox(POINT creation) const {
    const PixelVector oldCentre = CentreOf(CreationBox);
    const PixelVector newCentre = CentreOf(Box);
    // Without a turn or mirror, scaling by 2 takes a point 50 right of the old centre to 100 right
    // of the new.
    const PixelVector offset = Orient(Scale({creation.x - oldCentre.X, creation.y - oldCentre.Y}));
    return ToPixel(std::round(newCentre.X + offset.X), std::round(newCentre.Y + offset.Y));
}

}  // namespace MIRT_image
