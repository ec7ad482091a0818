#pragma once

#include <algorithm>

#include "display/display_shape.h"

namespace MIRT_image {

class DrwDisplayLine : public DrwDisplayShape {
protected:
    DrwDisplayLine(POINT from, POINT to) : From(from), To(to) {}

    bool DrawTransparent(void* context, HDC dc, int dx, int dy) override;
    bool DrawOpaque(void* context, HDC dc, int dx, int dy) override;
    int GetLeft() const override { return std::min(From.x, To.x); }
    int GetTop() const override { return std::min(From.y, To.y); }

    POINT From;
    POINT To;
};

class DrwImageLine : public DrwDisplayLine {
public:
    bool Reset() override;
    void Normalize() override;

protected:
    DrwImageLine(POINT from, POINT to)
        : DrwDisplayLine(from, to), CreationFrom(from), CreationTo(to) {}

    void ApplyTransform() override;

private:
    /// A line is at least one pixel wide and high, so that it always has a buffer to draw into.
    void SetSize(PixelVector extent);

    const POINT CreationFrom;
    const POINT CreationTo;
};

}  // namespace MIRT_image
