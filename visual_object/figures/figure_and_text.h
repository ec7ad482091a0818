#pragma once

#include "visual_object/figures/eight_points_figure.h"
#include "visual_object/figures/object_and_text.h"

namespace MIRT_image_impl {

/// The ellipse figure, which is hit on a ring around its curve.
template <class Tag>
class OvlVisualObjectImpl<eVISUAL_OBJECT_ELLIPSE, Tag>
    : public OvlVisualObject8PointsFigureBasis<eVISUAL_OBJECT_ELLIPSE, Tag,
                                               DrwShapeFactory<eSHAPE_ELLIPSE>> {
public:
    explicit OvlVisualObjectImpl(const FigureSetup& setup)
        : OvlVisualObjectImpl::OvlVisualObject8PointsFigureBasis(setup) {}

protected:
    bool F_IsOnOutline(Point point, const Box& sides, Point tolerance) const override {
        const Point arm = point - sides.Centre();
        const auto level = [&](Point axes) {
            return arm.X * arm.X / (axes.X * axes.X) + arm.Y * arm.Y / (axes.Y * axes.Y);
        };
        const Point semiAxes = Point{std::abs(sides.Width()), std::abs(sides.Height())} * 0.5;
        const Point inner = semiAxes - tolerance;
        const bool inHole = inner.X > 0 && inner.Y > 0 && level(inner) < 1.0;
        return !inHole && level(semiAxes + tolerance) <= 1.0;
    }
};

/// The rectangle figure, which is hit on a band along each edge.
template <class Tag>
class OvlVisualObjectImpl<eVISUAL_OBJECT_RECTANGLE, Tag>
    : public OvlVisualObject8PointsFigureBasis<eVISUAL_OBJECT_RECTANGLE, Tag,
                                               DrwShapeFactory<eSHAPE_RECTANGLE>> {
public:
    explicit OvlVisualObjectImpl(const FigureSetup& setup)
        : OvlVisualObjectImpl::OvlVisualObject8PointsFigureBasis(setup) {}

protected:
    bool F_IsOnOutline(Point point, const Box& sides, Point tolerance) const override {
        const auto [leftTop, rightTop, leftBottom, rightBottom] =
            CornersOf({sides.Left, sides.Top, sides.Right + 1, sides.Bottom + 1});
        const auto inBand = [&](Point from, Point to) {
            return BoxFrom(from - tolerance, to + tolerance).Contains(point);
        };
        return inBand(leftTop, leftBottom) || inBand(rightTop, rightBottom) ||
               inBand(leftTop, rightTop) || inBand(leftBottom, rightBottom);
    }
};

/// A figure with a caption that follows when the figure is moved, and stays when it is resized.
template <eVISUAL_OBJECT K, eVISUAL_OBJECT M, class Owner>
class OvlVisualObject4PointsFigureTextBasis
    : public OvlVisualObjectImplementationObjectAndTextBasis<K, M, Owner> {
    using Basis = OvlVisualObjectImplementationObjectAndTextBasis<K, M, Owner>;

protected:
    using typename Basis::CaptionPart;
    using typename Basis::ObjectPart;

    explicit OvlVisualObject4PointsFigureTextBasis(const FigureSetup& setup)
        : Basis(setup, setup.Centre, setup.Height * 0.5) {}

    DragOutcome F_DragObject(Point grip, double* dx, double* dy) override {
        const DragOutcome outcome = ObjectPart::F_Drag(grip, dx, dy);
        return Following(outcome, [&] {
            if (outcome != DragOutcome::Moved) return this->F_RefreshLeaderLine();
            return CaptionPart::F_MoveBy({*dx, *dy}) && this->F_MoveLeaderLine({*dx, *dy});
        });
    }

    /// Where the ray from the figure's centre to the caption's leaves the figure.
    POINT F_GetLeaderAnchor() const override {
        const Box sides = ObjectPart::F_GetSides();
        const Point centre = ObjectPart::F_GetPosition();
        const Point caption = CaptionPart::F_GetPosition();
        const Point facing{caption.X < centre.X ? sides.Left : sides.Right,
                           caption.Y < centre.Y ? sides.Top : sides.Bottom};
        if (caption.X == centre.X) return RoundedPixel({caption.X, facing.Y});
        if (caption.Y == centre.Y) return RoundedPixel({facing.X, caption.Y});
        return RoundedPixel(
            F_GetSlantedExit(facing, (caption.Y - centre.Y) / (caption.X - centre.X)));
    }

    /// The exit of a ray of `slope` that heads for the quarter with the box's corner `facing`.
    virtual Point F_GetSlantedExit(Point facing, double slope) const = 0;
};

}  // namespace MIRT_image_impl
