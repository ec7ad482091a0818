/*
 * Adds the corner half of a box figure by filling in the corner hooks that the base class calls.
 * Plain settings go to handles 5 to 8 through one part list, while moves and transforms are worked
 * out from the corners' own box, because the base has already moved its side handles by then. A
 * corner drag runs the other way: the grabbed corner moves first, then the side handles and two
 * neighbouring corners follow, and the shapes are rebuilt last.
 */
#pragma once

#include "visual_object/figures/four_points_figure.h"

namespace MIRT_image_impl {

/// Keeps the four corner handles on the box, and lets each resize it in both directions at once.
template <eVISUAL_OBJECT Kind, class Tag, class Factory>
class OvlVisualObject8PointsFigureBasis
    : public OvlVisualObject4PointsFigureBasis<Kind, Tag, Factory> {
    using Basis = OvlVisualObject4PointsFigureBasis<Kind, Tag, Factory>;

    template <int K>
    using Handle = typename Basis::template Handle<K>;
    using Corners = PartList<Handle<5>, Handle<6>, Handle<7>, Handle<8>>;

public:
    explicit OvlVisualObject8PointsFigureBasis(const FigureSetup& setup) : Basis(setup) {}

protected:
    bool F_SetCornersPenColor(COLORREF color) override {
        return Corners::PenSetColor(*this, color);
    }
    bool F_SetCornersPenStyle(int style) override { return Corners::PenSetStyle(*this, style); }
    bool F_SetCornersPen(COLORREF color, int style) override {
        return Corners::PenSet(*this, color, style);
    }
    bool F_AssignCornersPen(const iVISUAL_OBJECT_PEN_PROTECTED& other) override {
        return Corners::PenOperatorEqual(*this, other);
    }
    bool F_SetCornersVisible(bool visible) override { return Corners::SetVisible(*this, visible); }
    bool F_SetCornersEnabled(bool enabled) override { return Corners::SetEnabled(*this, enabled); }
    bool F_SetCornersSelected(bool selected, bool selectMode) override {
        return Corners::SetSelected(*this, selected, selectMode);
    }
    bool F_SetCornersChecked(bool checked) override { return Corners::SetChecked(*this, checked); }
    bool F_AttachCornerShapes(ContainerRef shapes) override {
        return Corners::AttachShapes(*this, shapes);
    }
    bool F_MoveCornersBy(Point offset) override { return Corners::MoveBy(*this, offset); }
    bool F_HitTestCorners(double x, double y) const override {
        return Corners::HitTest(*this, x, y);
    }

    // Shifts the corners along one axis until their box is centred on `centre`. With corners at X
    // 0 and 100, a centre of 70 gives an offset of 20 and new positions 20 and 120.
    bool F_MoveCornersTo(Axis axis, double centre) override {
        const Point offset = With({0, 0}, axis, centre - F_GetCornerBox().Centre()[axis]);
        return Corners::SetCoordinate(*this, axis, Corners::Shifted(*this, offset));
    }

    bool F_PlaceCorners(Point centre, std::optional<States> states) override {
        const Point offset = centre - F_GetCornerBox().Centre();
        return Corners::Place(*this, Corners::Shifted(*this, offset), states);
    }

    bool F_SetLeftCornersX(double x) override { return F_Align<5, 7>(Axis::X, x); }
    bool F_SetRightCornersX(double x) override { return F_Align<6, 8>(Axis::X, x); }
    bool F_SetTopCornersY(double y) override { return F_Align<5, 6>(Axis::Y, y); }
    bool F_SetBottomCornersY(double y) override { return F_Align<7, 8>(Axis::Y, y); }

    bool F_TransformCorners(const Transform& transform) override {
        // The box is copied before the first F_Put, since moving handle 5 or 8 would change what
        // F_GetCornerBox returns.
        const Box box = F_GetCornerBox();
        const auto corners = CornersOf(TransformedBox(box, transform, box.Centre()));
        return F_Put<5>(corners[0]) && F_Put<6>(corners[1]) && F_Put<7>(corners[2]) &&
               F_Put<8>(corners[3]);
    }

    // Corners are tried in the order 5, 6, 7, 8, so where handles overlap the lowest number takes
    // the drag.
    DragOutcome F_DragCorner(Point grip, Point offset) override {
        return F_DragCornerFrom<5>(grip, offset);
    }

private:
    Box F_GetCornerBox() const {
        return BoxFrom(Handle<5>::F_GetPosition(), Handle<8>::F_GetPosition());
    }

    template <int... K>
    bool F_Align(Axis axis, double value) {
        // The fold stops at the first handle that refuses, which leaves the later ones where they
        // were.
        return (Handle<K>::F_SetCoordinate(axis, value) && ...);
    }

    template <int K>
    bool F_Put(Point position) {
        return Handle<K>::F_SetX(position.X) && Handle<K>::F_SetY(position.Y);
    }

    /// Tries the corners from `K` on.
    template <int K>
    DragOutcome F_DragCornerFrom(Point grip, Point offset) {
        const Point from = Handle<K>::F_GetPosition();
        const DragOutcome grabbed = Handle<K>::F_Drag(grip, offset);
        if (grabbed == DragOutcome::Missed) {
            // The compile-time test ends the recursion at handle 8, so no handle 9 is ever named.
            if constexpr (K < 8) return F_DragCornerFrom<K + 1>(grip, offset);
            return DragOutcome::Missed;
        }
        if (grabbed == DragOutcome::Failed) return grabbed;

        constexpr bool right = K == 6 || K == 8;
        constexpr bool bottom = K >= 7;
        const Point corner = Handle<K>::F_GetPosition();
        // The side handles have not moved yet, so this is the old box. Replacing the two edges
        // that meet at the dragged corner gives the new one, and the opposite corner stays fixed.
        Box box = this->F_GetSides();
        (right ? box.Right : box.Left) = corner.X;
        (bottom ? box.Bottom : box.Top) = corner.Y;
        // A box too small for two handles is refused by putting the corner back. Nothing else has
        // moved at this point, so that restores the whole figure.
        if (this->F_GetMinimumExtent() > std::min(box.Width(), box.Height())) {
            return OutcomeOf(Handle<K>::F_SetXY(from), offset, DragOutcome::Unchanged);
        }

        const Point centre = box.Centre();
        // Dragging corner 5 puts handle 1 on the new left edge and handle 2 on the new top edge,
        // recentres handles 3 and 4, and gives corner 6 the new Y and corner 7 the new X. Corner 8
        // needs no change.
        const bool followed = F_Put<(right ? 3 : 1)>({corner.X, centre.Y}) &&
                              F_Put<(bottom ? 4 : 2)>({centre.X, corner.Y}) &&
                              Handle<(right ? 1 : 3)>::F_SetY(centre.Y) &&
                              Handle<(right ? K - 1 : K + 1)>::F_SetY(corner.Y) &&
                              Handle<(bottom ? 2 : 4)>::F_SetX(centre.X) &&
                              Handle<(bottom ? K - 2 : K + 2)>::F_SetX(corner.X);
        return OutcomeOf(followed && this->F_ReplaceShapes(), offset, DragOutcome::Reshaped);
    }
};

}  // namespace MIRT_image_impl
