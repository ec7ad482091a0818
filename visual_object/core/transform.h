#pragma once

#include "visual_object/core/geometry.h"

namespace MIRT_image_impl {

/// A quarter turn, a mirroring or a scaling, about a centre that each object chooses for itself.
struct Transform {
    enum Kind { RotateLeft, RotateRight, FlipX, FlipY, Scale };

    Kind Is;
    Point Factors{1.0, 1.0};

    bool IsScaling() const { return Is == Scale; }
    bool IsMirroring() const { return Is == FlipX || Is == FlipY; }

    /// A scaling by zero, which no object with an extent accepts.
    bool Collapses() const { return Factors.X == 0 || Factors.Y == 0; }

    /// Figures scale by the size of a factor; only captions heed its sign.
    Transform Unsigned() const { return {Is, {std::abs(Factors.X), std::abs(Factors.Y)}}; }

    /// A scaling by 1 or -1, which leaves a figure as it is.
    bool KeepsFigure() const { return IsScaling() && Unsigned().Factors == Point{1.0, 1.0}; }

    /// A coordinate that the transform does not concern comes back exactly as it was.
    Point Apply(Point point, Point centre) const {
        const Point arm = point - centre;
        switch (Is) {
            case RotateLeft: return centre + Point{arm.Y, -arm.X};
            case RotateRight: return centre + Point{-arm.Y, arm.X};
            case FlipX: return {centre.X - arm.X, point.Y};
            case FlipY: return {point.X, centre.Y - arm.Y};
            case Scale: break;
        }
        return {Factors.X == 1 ? point.X : centre.X + arm.X * Factors.X,
                Factors.Y == 1 ? point.Y : centre.Y + arm.Y * Factors.Y};
    }

    /// As Apply, but a mirroring takes the point to twice the centre less the point, which rounds
    /// once. Where a caption or a free line is carried about a figure.
    Point Carry(Point point, Point centre) const {
        if (Is == FlipX) return {2 * centre.X - point.X, point.Y};
        if (Is == FlipY) return {point.X, 2 * centre.Y - point.Y};
        return Apply(point, centre);
    }
};

}  // namespace MIRT_image_impl
