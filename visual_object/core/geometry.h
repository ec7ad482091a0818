#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "display/pixel.h"

// Image coordinates: doubles, with y growing downwards.

namespace MIRT_image_impl {

enum class Axis { X, Y };

/// A position or an offset.
struct Point {
    double X;
    double Y;

    double operator[](Axis axis) const { return axis == Axis::X ? X : Y; }
    bool operator==(const Point&) const = default;
};

inline Point operator+(Point a, Point b) { return {a.X + b.X, a.Y + b.Y}; }
inline Point operator-(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
inline Point operator*(Point a, double factor) { return {a.X * factor, a.Y * factor}; }
inline Point Midpoint(Point a, Point b) { return (a + b) * 0.5; }
inline double Length(Point vector) { return std::sqrt(vector.X * vector.X + vector.Y * vector.Y); }

/// Whether a setter has anything to do. A NaN on either side is no difference.
inline bool Differ(double a, double b) { return std::islessgreater(a, b); }
inline bool Differ(Point a, Point b) { return Differ(a.X, b.X) || Differ(a.Y, b.Y); }

/// `point` with one coordinate replaced.
inline Point With(Point point, Axis axis, double value) {
    return axis == Axis::X ? Point{value, point.Y} : Point{point.X, value};
}

/// The larger of the distances in x and in y.
inline double AxisDistance(Point a, Point b) {
    return std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y));
}

inline POINT TruncatedPixel(Point point) { return MIRT_image::ToPixel(point.X, point.Y); }
inline POINT RoundedPixel(Point point) { return TruncatedPixel(point + Point{0.5, 0.5}); }

/// Includes its edges.
struct Box {
    double Left;
    double Top;
    double Right;
    double Bottom;

    Point LeftTop() const { return {Left, Top}; }
    Point RightBottom() const { return {Right, Bottom}; }
    Point Centre() const { return Midpoint(LeftTop(), RightBottom()); }
    double Width() const { return Right - Left; }
    double Height() const { return Bottom - Top; }
    bool Contains(Point p) const {
        return Left <= p.X && p.X <= Right && Top <= p.Y && p.Y <= Bottom;
    }
    bool operator==(const Box&) const = default;
};

inline Box BoxFrom(Point leftTop, Point rightBottom) {
    return {leftTop.X, leftTop.Y, rightBottom.X, rightBottom.Y};
}

inline Box operator+(const Box& box, Point offset) {
    return BoxFrom(box.LeftTop() + offset, box.RightBottom() + offset);
}

inline Box Union(const Box& a, const Box& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

inline Box Union(const Box& box, Point point) { return Union(box, BoxFrom(point, point)); }

/// The smallest box around two points, whichever way round they lie.
inline Box BoundsOf(Point a, Point b) { return Union(BoxFrom(a, a), b); }

inline RECT TruncatedRect(const Box& box) {
    const POINT leftTop = TruncatedPixel(box.LeftTop());
    const POINT rightBottom = TruncatedPixel(box.RightBottom());
    return {leftTop.x, leftTop.y, rightBottom.x, rightBottom.y};
}

inline void StoreBox(const Box& box, double* left, double* top, double* right, double* bottom) {
    *left = box.Left;
    *top = box.Top;
    *right = box.Right;
    *bottom = box.Bottom;
}

struct Segment {
    Point From;
    Point To;

    Point Vector() const { return To - From; }
    Point Centre() const { return Midpoint(From, To); }
    bool operator==(const Segment&) const = default;
};

/// Coordinates along a segment, from its first point, and across it.
struct SegmentFrame {
    Point Origin;
    Point Unit;
    double Length;

    double Along(Point p) const { return (p.X - Origin.X) * Unit.X + (p.Y - Origin.Y) * Unit.Y; }
    double Across(Point p) const { return (p.Y - Origin.Y) * Unit.X - (p.X - Origin.X) * Unit.Y; }
    Point At(double along, double across) const {
        return {Origin.X + along * Unit.X - across * Unit.Y,
                Origin.Y + along * Unit.Y + across * Unit.X};
    }

    /// Whether `p` lies within `length` along and within `halfWidth` to either side.
    bool InBand(Point p, double length, double halfWidth) const {
        const double along = Along(p);
        return along >= 0 && along <= length && std::abs(Across(p)) <= halfWidth;
    }
};

/// None for a segment without length.
inline std::optional<SegmentFrame> FrameOf(const Segment& segment) {
    const Point vector = segment.Vector();
    const double length = Length(vector);
    if (!(length > 0)) return std::nullopt;
    return SegmentFrame{segment.From, {vector.X / length, vector.Y / length}, length};
}

inline bool IsNearSegment(Point point, const Segment& segment, double tolerance) {
    const auto frame = FrameOf(segment);
    return frame && frame->InBand(point, frame->Length, tolerance);
}

}  // namespace MIRT_image_impl
