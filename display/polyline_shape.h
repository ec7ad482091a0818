#pragma once

#include <span>
#include <vector>

#include "display/display_shape.h"

namespace MIRT_image {

/// Has at least one point. Drawn opaque, it is filled when its last point repeats its first.
class DrwDisplayPolyline : public DrwDisplayShape {
protected:
    explicit DrwDisplayPolyline(std::span<const POINT> points)
        : Points(points.begin(), points.end()), ShiftedPoints(Points) {}

    bool DrawTransparent(void* context, HDC dc, int dx, int dy) override;
    bool DrawOpaque(void* context, HDC dc, int dx, int dy) override;
    int GetLeft() const override;
    int GetTop() const override;

    int GetCount() const { return static_cast<int>(Points.size()); }

    std::vector<POINT> Points;

private:
    const POINT* Shift(int dx, int dy);

    /// Room for the points as they are drawn, so that drawing allocates nothing and cannot throw.
    std::vector<POINT> ShiftedPoints;
};

class DrwImagePolyline : public DrwDisplayPolyline {
public:
    bool Reset() override;
    void Normalize() override { NormalizeTo(CreationBounds); }

protected:
    explicit DrwImagePolyline(std::span<const POINT> points);

    void ApplyTransform() override;

private:
    const RECT CreationBounds;
    const std::vector<POINT> CreationPoints;
};

}  // namespace MIRT_image
