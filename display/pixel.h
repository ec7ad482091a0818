#pragma once

#include <windows.h>

#include <climits>
#include <cmath>

// Arithmetic on pixel coordinates is done in doubles, which hold any sum of ints exactly, and comes
// back through ToPixel. No coordinate can then overflow, however wild.

namespace MIRT_image {

/// Truncates toward zero. Saturates beyond the range of int, and maps NaN to 0.
inline int ToPixel(double value) {
    if (std::isnan(value)) return 0;
    if (value >= INT_MAX) return INT_MAX;
    if (value <= INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

inline POINT ToPixel(double x, double y) { return {ToPixel(x), ToPixel(y)}; }

inline int PixelSum(double a, double b) { return ToPixel(a + b); }

inline POINT Shifted(POINT point, int dx, int dy) {
    return {PixelSum(point.x, dx), PixelSum(point.y, dy)};
}

inline RECT Shifted(const RECT& rect, int dx, int dy) {
    return {PixelSum(rect.left, dx), PixelSum(rect.top, dy), PixelSum(rect.right, dx),
            PixelSum(rect.bottom, dy)};
}

/// An extent or an offset on its way between pixel coordinates.
struct PixelVector {
    double X;
    double Y;
};

inline PixelVector ExtentOf(const RECT& rect) {
    return {static_cast<double>(rect.right) - rect.left,
            static_cast<double>(rect.bottom) - rect.top};
}

/// The exact centre, which may lie between two pixels.
inline PixelVector CentreOf(const RECT& rect) {
    return {(static_cast<double>(rect.left) + rect.right) / 2,
            (static_cast<double>(rect.top) + rect.bottom) / 2};
}

}  // namespace MIRT_image
