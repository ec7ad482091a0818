#pragma once

#include "display/display_entity.h"
#include "display/interfaces/shape.h"
#include "display/pixel.h"

namespace MIRT_image {

/// What every kind of shape has: a pen, a position, a view transform and the frames around drawing.
///
/// Each kind adds a drawing layer (DrwDisplay...), which holds the coordinates as they are drawn,
/// and an image layer (DrwImage...), which derives those from the coordinates it was created with.
class DrwDisplayShape : public DrwDisplayEntity<iSHAPE> {
public:
    bool DrawClipped(HDC dc, const RECT* clip, void* context) override;
    bool DrawToBuffer(void* bits, void* context) override;

    bool SetPen(HPEN pen) override;
    int GetWidth() const override { return Width; }
    int GetHeight() const override { return Height; }
    int GetX() const override { return X; }
    iSHAPE& SetX(int x) override { return Store(X, x); }
    int GetY() const override { return Y; }
    iSHAPE& SetY(int y) override { return Store(Y, y); }
    int GetAngle() const override { return Angle; }
    iSHAPE& SetAngle(int degrees) override { return Store(Angle, degrees); }
    double GetZoom() const override { return Zoom; }
    iSHAPE& SetZoom(double zoom) override { return Store(Zoom, zoom); }
    double GetXRatio() const override { return XRatio; }
    iSHAPE& SetXRatio(double ratio) override;
    bool GetFlipVertical() const override { return FlipVertical; }
    iSHAPE& SetFlipVertical(bool flip) override { return Store(FlipVertical, flip); }
    bool GetFlipHorizontal() const override { return FlipHorizontal; }
    iSHAPE& SetFlipHorizontal(bool flip) override { return Store(FlipHorizontal, flip); }
    iSHAPE& MoveBy(int dx, int dy) override;

protected:
    /// Both draw shifted by (dx, dy) with the pen that is selected into `dc`.
    virtual bool DrawTransparent(void* context, HDC dc, int dx, int dy) = 0;
    virtual bool DrawOpaque(void* context, HDC dc, int dx, int dy) = 0;

    /// Recomputes the drawn coordinates, the width and the height.
    virtual void ApplyTransform() = 0;

    /// The corner that lands on the first pixel of a buffer.
    virtual int GetLeft() const = 0;
    virtual int GetTop() const = 0;

    void ResetTransform();

    /// Takes the position and the size of `bounds`, and resets the view transform.
    void NormalizeTo(const RECT& bounds);

    /// The X and Y of a shape that covers `bounds`.
    POINT PositionOf(const RECT& bounds) const;

    /// The rectangle of `extent`, which may be negative, about the shape's position.
    RECT PlaceAtPosition(PixelVector extent) const;

    /// Applies the zoom and the x-ratio.
    PixelVector Scale(PixelVector vector) const;

    /// Scale, in whole pixels.
    PixelVector ScaleExtent(PixelVector extent) const;

    /// Applies the angle and then the flips.
    PixelVector Orient(PixelVector vector) const;

    /// Sets the width and the height to those of a box of `extent` under the view transform.
    void TransformSize(PixelVector extent);

    int Width = 0;
    int Height = 0;

private:
    bool DrawShifted(void* context, HDC dc, int dx, int dy);

    template <class Value>
    iSHAPE& Store(Value& field, Value value) {
        field = value;
        ApplyTransform();
        return *this;
    }

    int X = 0;
    int Y = 0;
    int Angle = 0;
    double Zoom = 1.0;
    double XRatio = 1.0;
    bool FlipVertical = false;
    bool FlipHorizontal = false;
    UniquePen Pen;
};

}  // namespace MIRT_image
