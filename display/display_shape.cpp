#include "display/display_shape.h"

#include <utility>

#include "display/buffer_canvas.h"

namespace MIRT_image {

bool DrwDisplayShape::DrawClipped(HDC dc, const RECT* clip, void* context) {
    if (!clip) return false;
    if (!Visible) return true;
    const ScopedClip clipping(dc, *clip);
    return clipping && DrawShifted(context, dc, 0, 0);
}

bool DrwDisplayShape::DrawToBuffer(void* bits, void* context) {
    ErrorText = "";
    if (!Visible) return true;
    const BufferCanvas canvas(Width, Height);
    const POINT shift = ToPixel(-1.0 * GetLeft(), -1.0 * GetTop());
    return canvas && CheckCopy(canvas.CopyFrom(bits)) &&
           DrawShifted(context, canvas.GetContext(), shift.x, shift.y) &&
           CheckCopy(canvas.CopyTo(bits));
}

bool DrwDisplayShape::DrawShifted(void* context, HDC dc, int dx, int dy) {
    if (!Pen) return true;
    const ScopedSelection pen(dc, Pen.get());
    if (Transparent) {
        const ScopedBkMode mode(dc, TRANSPARENT);
        return DrawTransparent(context, dc, dx, dy);
    }
    const ScopedOpaqueBackground background(dc, BkColor);
    return DrawOpaque(context, dc, dx, dy);
}

bool DrwDisplayShape::SetPen(HPEN pen) {
    if (!pen) return false;
    const auto description = Describe<LOGPEN>(pen);
    if (!description) return true;
    UniquePen copy = MakePen(*description);
    if (!copy) return false;
    Pen = std::move(copy);
    return true;
}

iSHAPE& DrwDisplayShape::SetXRatio(double ratio) {
    return ratio >= 0.01 && ratio <= 100.0 ? Store(XRatio, ratio) : *this;
}

iSHAPE& DrwDisplayShape::MoveBy(int dx, int dy) {
    X = PixelSum(X, dx);
    Y = PixelSum(Y, dy);
    ApplyTransform();
    return *this;
}

void DrwDisplayShape::ResetTransform() {
    Angle = 0;
    Zoom = 1.0;
    XRatio = 1.0;
    FlipVertical = false;
    FlipHorizontal = false;
}

void DrwDisplayShape::NormalizeTo(const RECT& bounds) {
    const PixelVector extent = ExtentOf(bounds);
    const POINT position = PositionOf(bounds);
    Width = ToPixel(extent.X);
    Height = ToPixel(extent.Y);
    X = position.x;
    Y = position.y;
    ResetTransform();
}

POINT DrwDisplayShape::PositionOf(const RECT& bounds) const {
    const PixelVector centre = CentreOf(bounds);
    const PixelVector origin = CentreOf(Frame);
    return ToPixel(centre.X - origin.X, centre.Y - origin.Y);
}

RECT DrwDisplayShape::PlaceAtPosition(PixelVector extent) const {
    const PixelVector origin = CentreOf(Frame);
    const double left = std::trunc(origin.X - extent.X / 2) + X;
    const double top = std::trunc(origin.Y - extent.Y / 2) + Y;
    return {ToPixel(left), ToPixel(top), PixelSum(left, extent.X), PixelSum(top, extent.Y)};
}

PixelVector DrwDisplayShape::Scale(PixelVector vector) const {
    return {vector.X * Zoom / XRatio, vector.Y * Zoom};
}

PixelVector DrwDisplayShape::ScaleExtent(PixelVector extent) const {
    const PixelVector scaled = Scale(extent);
    const POINT whole = ToPixel(scaled.X + 0.5, scaled.Y + 0.5);
    return {static_cast<double>(whole.x), static_cast<double>(whole.y)};
}

PixelVector DrwDisplayShape::Orient(PixelVector vector) const {
    switch (Angle) {
        case 90: vector = {vector.Y, -vector.X}; break;
        case 180: vector = {-vector.X, -vector.Y}; break;
        case 270: vector = {-vector.Y, vector.X}; break;
        default: break;
    }
    return {FlipHorizontal ? -vector.X : vector.X, FlipVertical ? -vector.Y : vector.Y};
}

void DrwDisplayShape::TransformSize(PixelVector extent) {
    const PixelVector scaled = ScaleExtent(extent);
    Width = ToPixel(scaled.X);
    Height = ToPixel(scaled.Y);
    if (Angle == 90 || Angle == 270) std::swap(Width, Height);
}

}  // namespace MIRT_image
