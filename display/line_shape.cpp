#include "display/line_shape.h"

namespace MIRT_image {
namespace {

/// The rectangle whose extent is the signed offset from one point to the other.
RECT Spanning(POINT from, POINT to) { return {from.x, from.y, to.x, to.y}; }

}  // namespace

bool DrwDisplayLine::DrawTransparent(void*, HDC dc, int dx, int dy) {
    const POINT from = Shifted(From, dx, dy);
    const POINT to = Shifted(To, dx, dy);
    return MoveToEx(dc, from.x, from.y, nullptr) && LineTo(dc, to.x, to.y);
}

bool DrwDisplayLine::DrawOpaque(void* context, HDC dc, int dx, int dy) {
    return DrawTransparent(context, dc, dx, dy);  // There is nothing to fill.
}

bool DrwImageLine::Reset() {
    From = CreationFrom;
    To = CreationTo;
    Normalize();
    return true;
}

void DrwImageLine::Normalize() {
    const RECT span = Spanning(From, To);
    NormalizeTo(span);
    SetSize(ExtentOf(span));
}

void DrwImageLine::ApplyTransform() {
    const PixelVector creation = ExtentOf(Spanning(CreationFrom, CreationTo));
    const PixelVector scaled = ScaleExtent({std::abs(creation.X), std::abs(creation.Y)});
    const PixelVector extent =
        Orient({creation.X < 0 ? -scaled.X : scaled.X, creation.Y < 0 ? -scaled.Y : scaled.Y});
    const RECT span = PlaceAtPosition(extent);
    From = {span.left, span.top};
    To = {span.right, span.bottom};
    SetSize(extent);
}

void DrwImageLine::SetSize(PixelVector extent) {
    Width = std::max(ToPixel(std::abs(extent.X)), 1);
    Height = std::max(ToPixel(std::abs(extent.Y)), 1);
}

}  // namespace MIRT_image
