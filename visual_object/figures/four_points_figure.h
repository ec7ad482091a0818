/*
 * Implements a figure whose geometry lives in its handles: four side handles define the box and
 * the centre, and the drawn shapes are derived from them. A change therefore runs in a fixed
 * order: side handles first, then the corner hooks of the derived class, then the shapes, which
 * read the new handle positions and pen. Handle 1 also acts as the lead, whose pen, visibility,
 * selection and container stand for the whole figure. Steps are chained with `&&`, so a failure
 * skips the rest and is reported as false without undoing what was done.
 */
#pragma once

#include <array>
#include <optional>

#include "visual_object/core/part_group.h"
#include "visual_object/elements/marker.h"
#include "visual_object/elements/outlined_shape.h"

// The handles of a figure:   5 2 6
//                            1   3
//                            7 4 8

namespace MIRT_image_impl {

// Width and Height are full extents, and the constructor lays half of each on either side of
// Centre.
struct FigureSetup {
    double Width;
    double Height;
    HandleStyle Handle;
    Point Centre;
};

/// Where handles 1 to 4 belong.
inline std::array<Point, 4> SideMiddlesOf(const Box& box, Point centre) {
    // Element 0 belongs to handle 1, and so on. The centre is passed separately because handles 1
    // and 2 also record the figure's centre.
    return {
        {{box.Left, centre.Y}, {centre.X, box.Top}, {box.Right, centre.Y}, {centre.X, box.Bottom}}};
}

/// Where handles 5 to 8 belong.
inline std::array<Point, 4> CornersOf(const Box& box) {
    // The order is that of handles 5, 6, 7 and 8, and callers rely on it by index.
    return {{{box.Left, box.Top},
             {box.Right, box.Top},
             {box.Left, box.Bottom},
             {box.Right, box.Bottom}}};
}

/// `box` after a quarter turn or a scaling, with every side still in its role.
inline Box TransformedBox(const Box& box, const Transform& transform, Point centre) {
    if (transform.IsScaling()) {
        // Dropping the sign keeps the left edge on the left, where a negative factor would swap
        // opposite sides.
        const Transform scaling = transform.Unsigned();
        return BoxFrom(scaling.Apply(box.LeftTop(), centre),
                       scaling.Apply(box.RightBottom(), centre));
    }
    // The right top corner turns into the left top one, and the left bottom into the right bottom.
    // A box 40 wide and 20 high around (20, 10) becomes 20 wide and 40 high, from (10, -10) to
    // (30, 30).
    const Transform turn{Transform::RotateLeft};  // Either way round gives the same box.
    return BoxFrom(turn.Apply({box.Right, box.Top}, centre),
                   turn.Apply({box.Left, box.Bottom}, centre));
}

// Handle 1 is listed twice, yet the group is built from eight setups, one for each handle.
template <class Figure>
using FigureHandles =
    OvlVisualObjectGroup<MarkerOf<Figure, 1>, MarkerOf<Figure, 1>, MarkerOf<Figure, 2>,
                         MarkerOf<Figure, 3>, MarkerOf<Figure, 4>, MarkerOf<Figure, 5>,
                         MarkerOf<Figure, 6>, MarkerOf<Figure, 7>, MarkerOf<Figure, 8>>;

/// A box, shown as an outlined shape from `Factory`. The box is not stored: it is where the four
/// side handles are. The corner handles are reached only through the corner hooks.
template <eVISUAL_OBJECT Kind, class Tag, class Factory>
class OvlVisualObject4PointsFigureBasis : public FigureHandles<OvlVisualObjectImpl<Kind, Tag>> {
    using Group = FigureHandles<OvlVisualObjectImpl<Kind, Tag>>;

protected:
    template <int K>
    using Handle = MarkerOf<OvlVisualObjectImpl<Kind, Tag>, K>;

private:
    using Lead = Handle<1>;
    using Sides = PartList<Handle<1>, Handle<2>, Handle<3>, Handle<4>>;

public:
    // Turns centre and size into a box, then delegates to the private constructors, which turn the
    // box into eight handle positions. A size of 100 by 40 around (50, 20) puts handle 1 at (0,
    // 20) and handle 6 at (100, 0).
    explicit OvlVisualObject4PointsFigureBasis(const FigureSetup& setup)
        : OvlVisualObject4PointsFigureBasis(
              setup, BoxFrom(setup.Centre - Point{setup.Width, setup.Height} * 0.5,
                             setup.Centre + Point{setup.Width, setup.Height} * 0.5)) {}

    int I_VObjectGetKind() const override { return Kind; }
    Point I_VObjectGetPosition() const override { return F_GetPosition(); }

    Box I_VObjectGetBounds() const override {
        return BoundsOf(F_GetSides().LeftTop(), F_GetSides().RightBottom());
    }

    // The side handles must take the colour before F_UpdateFigurePen runs, because that copies the
    // pen of handle 1 to the shapes. The other pen setters depend on the same order.
    bool I_PenSetColor(COLORREF color) override {
        return Require(
            Sides::PenSetColor(*this, color) && F_SetCornersPenColor(color) && F_UpdateFigurePen(),
            "VisualObjectFigureBasis<...>::I_PenSetColor(...) error");
    }

    bool I_PenSetStyle(int style) override {
        return Require(
            Sides::PenSetStyle(*this, style) && F_SetCornersPenStyle(style) && F_UpdateFigurePen(),
            "VisualObjectFigureBasis<...>::I_PenSetStyle(...) error");
    }

    bool I_PenSet(COLORREF color, int style) override {
        return Sides::PenSet(*this, color, style) && F_SetCornersPen(color, style) &&
               F_UpdateFigurePen();
    }

    bool I_PenOperatorEqual(const iVISUAL_OBJECT_PEN_PROTECTED& other) override {
        return Sides::PenOperatorEqual(*this, other) && F_AssignCornersPen(other) &&
               F_UpdateFigurePen();
    }

    bool I_VObjectSetVisible(bool visible) override {
        // Remembers what the caller asked for. Scaling calls F_Show directly, so a figure hidden
        // for being too small keeps this flag and can reappear when it grows.
        AutoHide = visible;
        return F_Show(visible);
    }

    bool I_VObjectSetEnabled(bool enabled) override {
        return Sides::SetEnabled(*this, enabled) && F_SetCornersEnabled(enabled);
    }

    bool I_VObjectSetChecked(bool checked) override {
        return Sides::SetChecked(*this, checked) && F_SetCornersChecked(checked);
    }

    bool I_VObjectSetSelected(bool selected, bool selectMode) override {
        // Shapes are added again only on the change from unselected to selected. This reads the
        // old state of handle 1, so it has to come before Sides::SetSelected.
        Require(Lead::I_VObjectGetSelected() || F_RaiseShapes(selected),
                "VisualObjectFigureBasis<...>::I_VObjectSetSelected(...) error");
        return Sides::SetSelected(*this, selected, selectMode) &&
               F_SetCornersSelected(selected, selectMode);
    }

    bool I_VObjectSetCoordinate(Axis axis, double value) override {
        const Point centre = With(F_GetPosition(), axis, value);
        // The target positions are worked out from the old box before any handle moves. The
        // corners then get the same centre value, and the shapes are rebuilt last.
        return Sides::SetCoordinate(*this, axis, F_GetSideMiddlesAround(centre)) &&
               F_MoveCornersTo(axis, value) && F_RefreshShapes();
    }

    bool I_VObjectPlace(Point position, std::optional<States> states) override {
        return Sides::Place(*this, F_GetSideMiddlesAround(position), states) &&
               F_PlaceCorners(position, states) && F_RefreshShapes();
    }

    bool I_VObjectMoveBy(double* dx, double* dy) override { return F_MoveBy({*dx, *dy}); }

    bool I_VObjectHitTest(double x, double y) const override {
        return Sides::HitTest(*this, x, y) || F_HitTestCorners(x, y) || F_HitTestOutline({x, y});
    }

    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override {
        return Dragged(F_Drag({x, y}, dx, dy));
    }

    bool I_VObjectTransform(const Transform& transform) override {
        if (transform.Collapses()) return false;
        // The box is symmetric about its centre, so mirroring leaves it as it is and there is
        // nothing to move.
        if (transform.KeepsFigure() || transform.IsMirroring()) return true;
        // Both the box and its pivot are read before the handles move, since they are derived from
        // those handles.
        const Box box = TransformedBox(F_GetSides(), transform, F_GetPosition());
        const bool placed = (transform.IsScaling() ? F_ScaleSides(box) : F_RotateSides(box)) &&
                            F_TransformCorners(transform) && F_ReplaceFigureShape() &&
                            F_ReplaceOutlineShapes();
        if (transform.IsScaling() && AutoHide) {
            // The longer side decides: if the two handles need 16 together, a box of 20 by 10 is
            // shown and one of 12 by 10 is hidden. The outcome does not affect the returned value.
            F_Show(std::max(box.Width(), box.Height()) >= F_GetMinimumExtent());
        }
        return placed;
    }

    void I_VObjectVisitState(StateVisitor& visitor) override {
        Group::I_VObjectVisitState(visitor);
        Shapes.VisitState(visitor);
    }

    bool I_VObjectRefreshDisplay() override {
        // Separate variables make both replacements run even if the first fails, where a single
        // `&&` chain would stop.
        const bool outlines = F_ReplaceOutlineShapes();
        const bool figure = F_ReplaceFigureShape();
        return Group::I_VObjectRefreshDisplay() && outlines && figure;
    }

    bool I_VObjectAttachShapes(ContainerRef shapes) override {
        // Old shapes are released before new ones are made, and a null container ends with the
        // release. The new container is passed on explicitly because handle 1 takes it only in
        // Sides::AttachShapes, after the figure's own shapes are in.
        return F_RemoveOutlineShapes() && F_RemoveFigureShape() &&
               (!shapes || (F_InsertOutlineShapes(shapes) && F_InsertFigureShape(shapes))) &&
               Sides::AttachShapes(*this, shapes) && F_AttachCornerShapes(shapes);
    }

    /// As the side handles have it, which is inside out for a figure made with a negative size.
    Box F_GetSides() const { return {F_At<1>().X, F_At<2>().Y, F_At<3>().X, F_At<4>().Y}; }
    // Handle 2 lies on the vertical centre line and handle 1 on the horizontal one. Code that
    // moves one edge must recentre these handles, or the reported centre goes stale.
    Point F_GetPosition() const { return {F_At<2>().X, F_At<1>().Y}; }

    bool F_MoveBy(Point offset) {
        return Sides::MoveBy(*this, offset) && F_MoveCornersBy(offset) && F_RefreshShapes();
    }

    DragOutcome F_Drag(Point grip, double* dx, double* dy) {
        // The order sets the priority: corner, side, then outline. The outline's hit area can
        // overlap the handles, so testing it first would move the figure where a resize was meant.
        // A miss leaves the offsets untouched for the next attempt.
        DragOutcome outcome = F_DragCorner(grip, {*dx, *dy});
        if (outcome == DragOutcome::Missed) outcome = F_DragSide(grip, dx, dy);
        if (outcome != DragOutcome::Missed) return outcome;
        if (!F_HitTestOutline(grip)) return DragOutcome::Missed;
        const Point offset{*dx, *dy};
        return OutcomeOf(F_MoveBy(offset), offset, DragOutcome::Moved);
    }

protected:
    // The setters, movers and transform among these hooks are links in the `&&` chains above, so
    // false from one of them stops the remaining steps.
    virtual bool F_SetCornersPenColor(COLORREF color) = 0;
    virtual bool F_SetCornersPenStyle(int style) = 0;
    virtual bool F_SetCornersPen(COLORREF color, int style) = 0;
    virtual bool F_AssignCornersPen(const iVISUAL_OBJECT_PEN_PROTECTED& other) = 0;
    virtual bool F_SetCornersVisible(bool visible) = 0;
    virtual bool F_SetCornersEnabled(bool enabled) = 0;
    virtual bool F_SetCornersSelected(bool selected, bool selectMode) = 0;
    virtual bool F_SetCornersChecked(bool checked) = 0;
    virtual bool F_AttachCornerShapes(ContainerRef shapes) = 0;
    // `centre` is the wanted middle of the corners' box on that axis, not the coordinate of a
    // corner.
    virtual bool F_MoveCornersTo(Axis axis, double centre) = 0;
    virtual bool F_PlaceCorners(Point centre, std::optional<States> states) = 0;
    virtual bool F_MoveCornersBy(Point offset) = 0;
    virtual bool F_TransformCorners(const Transform& transform) = 0;
    virtual bool F_HitTestCorners(double x, double y) const = 0;
    virtual DragOutcome F_DragCorner(Point grip, Point offset) = 0;
    virtual bool F_SetLeftCornersX(double x) = 0;
    virtual bool F_SetRightCornersX(double x) = 0;
    virtual bool F_SetTopCornersY(double y) = 0;
    virtual bool F_SetBottomCornersY(double y) = 0;

    // `sides` arrives exactly as the handles have it, so an implementation must cope with an
    // inside-out box. `tolerance` is the reach on either side of the outline for each axis.
    virtual bool F_IsOnOutline(Point point, const Box& sides, Point tolerance) const = 0;

    template <int K>
    Point F_At() const {
        // The qualified call picks one handle among the bases, which share this member name.
        return Handle<K>::F_GetPosition();
    }

    // The room that handles 1 and 3 need side by side. Drags that would make the box smaller than
    // this are turned back.
    double F_GetMinimumExtent() const { return Handle<1>::F_GetSize() + Handle<3>::F_GetSize(); }
    bool F_ReplaceShapes() { return F_ReplaceOutlineShapes() && F_ReplaceFigureShape(); }

private:
    OvlVisualObject4PointsFigureBasis(const FigureSetup& setup, const Box& box)
        : OvlVisualObject4PointsFigureBasis(setup.Handle, SideMiddlesOf(box, setup.Centre),
                                            CornersOf(box)) {}

    OvlVisualObject4PointsFigureBasis(const HandleStyle& style, const std::array<Point, 4>& sides,
                                      const std::array<Point, 4>& corners)
        : Group(MarkerSetup{style, sides[0]}, MarkerSetup{style, sides[1]},
                MarkerSetup{style, sides[2]}, MarkerSetup{style, sides[3]},
                MarkerSetup{style, corners[0]}, MarkerSetup{style, corners[1]},
                MarkerSetup{style, corners[2]}, MarkerSetup{style, corners[3]}) {}

    std::array<Point, 4> F_GetSideMiddlesAround(Point centre) const {
        // Shifts the whole box by the distance between the old and new centre, so the size is
        // kept.
        return SideMiddlesOf(F_GetSides() + (centre - F_GetPosition()), centre);
    }

    bool F_ScaleSides(const Box& box) {
        return Sides::Place(*this, SideMiddlesOf(box, box.Centre()), std::nullopt);
    }

    bool F_RotateSides(const Box& box) {
        // A turn about the centre leaves handles 1 and 3 at the centre's Y and handles 2 and 4 at
        // its X, so one coordinate of each is enough.
        return Handle<1>::F_SetX(box.Left) && Handle<2>::F_SetY(box.Top) &&
               Handle<3>::F_SetX(box.Right) && Handle<4>::F_SetY(box.Bottom);
    }

    /// Tries the side handles from `K` on. One moves along its own axis only, and sets the offset
    /// across that to zero.
    template <int K = 1>
    DragOutcome F_DragSide(Point grip, double* dx, double* dy) {
        // Odd handles sit on the left and right edges and move along X; even ones move along Y.
        constexpr Axis axis = K % 2 == 1 ? Axis::X : Axis::Y;
        const Point from = F_At<K>();
        const Point offset = With({0, 0}, axis, Point{*dx, *dy}[axis]);
        const DragOutcome grabbed = Handle<K>::F_Drag(grip, offset);
        if (grabbed == DragOutcome::Missed) {
            if constexpr (K < 4) return F_DragSide<K + 1>(grip, dx, dy);
            return DragOutcome::Missed;
        }
        if (grabbed == DragOutcome::Failed) return grabbed;
        *dx = offset.X;
        *dy = offset.Y;

        const Box sides = F_GetSides();
        // The difference is signed, so dragging an edge past the opposite one gives a negative
        // extent and is refused as well. Only this handle has moved so far, and putting it back
        // restores the figure.
        if (F_GetMinimumExtent() > (sides.RightBottom() - sides.LeftTop())[axis]) {
            return OutcomeOf(Handle<K>::F_SetXY(from), offset, DragOutcome::Unchanged);
        }
        // Moving one edge shifts the middle, so the two handles on the other axis must follow.
        // With edges at 0 and 100, dragging the left one to 20 moves handles 2 and 4 to X 60 and
        // the left corners to X 20.
        constexpr int across = axis == Axis::X ? 2 : 1;
        const double middle = sides.Centre()[axis];
        const bool followed = Handle<across>::F_SetCoordinate(axis, middle) &&
                              Handle<across + 2>::F_SetCoordinate(axis, middle) &&
                              F_MoveCornersOf<K>(sides);
        return OutcomeOf(followed && F_ReplaceShapes(), offset, DragOutcome::Reshaped);
    }

    /// The corners on the side of handle `K`.
    template <int K>
    bool F_MoveCornersOf(const Box& sides) {
        if constexpr (K == 1) return F_SetLeftCornersX(sides.Left);
        if constexpr (K == 2) return F_SetTopCornersY(sides.Top);
        if constexpr (K == 3) return F_SetRightCornersX(sides.Right);
        if constexpr (K == 4) return F_SetBottomCornersY(sides.Bottom);
    }

    bool F_HitTestOutline(Point point) const {
        // Handle 1 answers for the whole figure here, so a disabled or hidden figure is not hit on
        // its outline. The reach is half a handle plus the growth on each axis.
        const double growth = Lead::F_GetGrowth();
        return Lead::I_VObjectGetEnabled() && Lead::I_VObjectGetVisible() &&
               F_IsOnOutline(point, F_GetSides(), Lead::F_GetHalfSize() + Point{growth, growth});
    }

    bool F_Show(bool visible) {
        return Require(Sides::SetVisible(*this, visible) && F_SetCornersVisible(visible) &&
                           Shapes.SetVisible(visible),
                       "VisualObjectFigureBasisl<...>::I_VObjectSetVisible(...) error");
    }

    bool F_UpdateFigurePen() { return Shapes.SetPen(Lead::I_PenGetStyle(), Lead::I_PenGetColor()); }

    ShapePtr F_MakeFigureShape() const {
        const Box sides = F_GetSides();
        const COLORREF color = Lead::I_PenGetColor();
        // One pixel further out at the left and top, which places the figure's line between the
        // two outlines.
        const RECT rect =
            TruncatedRect(BoxFrom(sides.LeftTop() - Point{1, 1}, sides.RightBottom()));
        return Hollow(Factory::CreateShape(MakePen(Lead::I_PenGetStyle(), color).get(), rect),
                      color, Lead::I_VObjectGetVisible());
    }

    /// The inner one, then the outer one.
    ShapePair F_MakeOutlineShapes() const {
        const RECT sides = TruncatedRect(F_GetSides());
        const UniquePen pen = MakeBlackPen();
        const auto outline = [&](int outwards) {
            // For sides from 10 to 50, the inner outline spans 10 to 49 and the outer one 8 to 51,
            // while the figure itself spans 9 to 50.
            const RECT rect{PixelSum(sides.left, -1 - outwards), PixelSum(sides.top, -1 - outwards),
                            PixelSum(sides.right, outwards), PixelSum(sides.bottom, outwards)};
            return Hollow(Factory::CreateShape(pen.get(), rect), Black,
                          Lead::I_VObjectGetVisible());
        };
        return {outline(-1), outline(+1)};
    }

    bool F_InsertOutlineShapes(ContainerRef shapes) {
        return Shapes.Outlines.Add(shapes, F_MakeOutlineShapes());
    }

    bool F_InsertFigureShape(ContainerRef shapes) {
        return Shapes.Main.Add(shapes, F_MakeFigureShape());
    }

    bool F_ExchangeOutlineShapes(ContainerRef shapes) {
        return Shapes.Outlines.Exchange(shapes, F_MakeOutlineShapes());
    }

    bool F_ExchangeFigureShape(ContainerRef shapes) {
        return Shapes.Main.Exchange(shapes, F_MakeFigureShape());
    }

    bool F_IsAttached() const { return Lead::F_IsAttached(); }
    ContainerRef F_GetShapes() const { return Lead::F_GetShapes(); }

    // Without a container there is nothing to draw, which counts as success. The replace methods
    // follow the same rule.
    bool F_AddOutlineShapes() { return !F_IsAttached() || F_InsertOutlineShapes(F_GetShapes()); }
    bool F_AddFigureShape() { return !F_IsAttached() || F_InsertFigureShape(F_GetShapes()); }
    bool F_ReplaceOutlineShapes() {
        return !F_IsAttached() || F_ExchangeOutlineShapes(F_GetShapes());
    }
    bool F_ReplaceFigureShape() { return !F_IsAttached() || F_ExchangeFigureShape(F_GetShapes()); }
    bool F_RemoveOutlineShapes() { return Shapes.Outlines.Release(); }
    bool F_RemoveFigureShape() { return Shapes.Main.Release(); }
    // With no shapes present a move has nothing to redraw, and this succeeds without building any.
    bool F_RefreshShapes() { return Shapes.IsEmpty() || F_ReplaceShapes(); }

    bool F_RaiseShapes(bool selected) {
        // Deselecting leaves the shapes as they are.
        return !selected || (F_AddOutlineShapes() && F_AddFigureShape());
    }

    // Main holds the figure in its own pen, and Outlines the black pair just inside and outside
    // it. They are rebuilt from the handles after a change of geometry, not moved.
    OutlinedShape Shapes;

    /// Scaling shows and hides the figure by its size, unless the figure was asked to hide.
    bool AutoHide = true;
};

}  // namespace MIRT_image_impl
