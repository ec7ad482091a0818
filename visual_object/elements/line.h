/*
 * Ties two point markers and the shapes drawn between them into one line that can be dragged,
 * transformed and styled as a unit. The markers hold the real state: position, pen, visibility and
 * container are read back from them, mostly from end 1, and the line and its outlines are made
 * anew from that. A change of pen or place therefore goes to the markers first and to the shapes
 * after. While no container is attached, adding or replacing shapes succeeds without doing
 * anything. Classes built on the line keep additions such as an arrow head in step through the
 * F_OnLine hooks.
 */
#pragma once

#include "visual_object/core/part_group.h"
#include "visual_object/elements/marker.h"
#include "visual_object/elements/outlined_shape.h"

namespace MIRT_image_impl {

/// A horizontal line of `Length` around `Centre`.
struct LineSetup {
    double Length;
    HandleStyle Handle;
    Point Centre;

    // With a length of 40 around (100, 50), end 1 lies at (80, 50) and end 2 at (120, 50).
    MarkerSetup End1() const { return {Handle, {Centre.X - Length * 0.5, Centre.Y}}; }
    MarkerSetup End2() const { return {Handle, {Centre.X + Length * 0.5, Centre.Y}}; }
};

// `K` makes each line a type of its own, so one owner can inherit from two lines and still name
// either base without ambiguity.
template <class Owner, int K>
using LineOf = OvlVisualObjectImpl<eVISUAL_OBJECT_LINE, private_type<Owner, K>>;

template <class Line>
using LineEnds = OvlVisualObjectGroup<MarkerOf<Line, 1>, MarkerOf<Line, 1>, MarkerOf<Line, 2>>;

/// The line part: two markers with an outlined line between them. Its position is its midpoint.
template <class Tag>
class OvlVisualObjectImpl<eVISUAL_OBJECT_LINE, Tag>
    : public LineEnds<OvlVisualObjectImpl<eVISUAL_OBJECT_LINE, Tag>> {
    using Group = LineEnds<OvlVisualObjectImpl>;

protected:
    using End1 = MarkerOf<OvlVisualObjectImpl, 1>;
    using End2 = MarkerOf<OvlVisualObjectImpl, 2>;

private:
    using Ends = PartList<End1, End2>;
    using EndsReversed = PartList<End2, End1>;

public:
    explicit OvlVisualObjectImpl(const LineSetup& setup) : Group(setup.End1(), setup.End2()) {}

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_LINE; }
    Point I_VObjectGetPosition() const override { return F_GetPosition(); }

    Box I_VObjectGetBounds() const override {
        return BoundsOf(End1::F_GetPosition(), End2::F_GetPosition());
    }

    bool I_PenSetColor(COLORREF color) override {
        return Require(
            EndsReversed::PenSetColor(*this, color) && F_UpdateLinePen(),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_LINE,...>::I_PenSetColor(...) error");
    }

    bool I_PenSetStyle(int style) override {
        return Require(
            EndsReversed::PenSetStyle(*this, style) && F_UpdateLinePen(),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_LINE,...>::I_PenSetStyle(...) error");
    }

    bool I_PenSet(COLORREF color, int style) override {
        return EndsReversed::PenSet(*this, color, style) && F_UpdateLinePen();
    }

    bool I_PenOperatorEqual(const iVISUAL_OBJECT_PEN_PROTECTED& other) override {
        return Group::I_PenOperatorEqual(other) && F_UpdateLinePen();
    }

    bool I_VObjectSetVisible(bool visible) override {
        // Scaling calls F_Show directly and leaves this flag alone, so a line hidden for being too
        // short can come back, while one hidden by request stays hidden.
        AutoHide = visible;
        return F_Show(visible);
    }

    bool I_VObjectSetSelected(bool selected, bool selectMode) override {
        // Only the change from unselected to selected adds the shapes again, and that has to be
        // tested before the markers take on the new state.
        Require(End1::I_VObjectGetSelected() || F_RaiseShapes(selected),
                "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_LINE,...>::I_VObjectSetSelected(...) "
                "error");
        return EndsReversed::SetSelected(*this, selected, selectMode);
    }

    bool I_VObjectSetCoordinate(Axis axis, double value) override {
        // Both ends shift by what the midpoint lacks: with ends at x 10 and 50, setting x to 40
        // gives an offset of (10, 0) and ends at 20 and 60.
        const Point offset = With({0, 0}, axis, value - F_GetPosition()[axis]);
        return Ends::SetCoordinate(*this, axis, Ends::Shifted(*this, offset)) && F_RefreshShapes();
    }

    bool I_VObjectPlace(Point position, std::optional<States> states) override {
        return Ends::Place(*this, Ends::Shifted(*this, position - F_GetPosition()), states) &&
               F_RefreshShapes();
    }

    bool I_VObjectMoveBy(double* dx, double* dy) override { return F_MoveBy({*dx, *dy}); }

    bool I_VObjectHitTest(double x, double y) const override {
        return Ends::HitTest(*this, x, y) || F_HitSegment({x, y});
    }

    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override {
        return Dragged(F_Drag({x, y}, dx, dy));
    }

    bool I_VObjectTransform(const Transform& transform) override {
        if (transform.Collapses()) return false;
        if (transform.KeepsFigure()) return true;
        const Transform change = transform.Unsigned();
        const Segment ends = F_GetSegment();
        const bool placed =
            F_SetSegment(change.IsMirroring() ? F_Mirrored(ends, change)
                                              : Segment{change.Apply(ends.From, ends.Centre()),
                                                        change.Apply(ends.To, ends.Centre())});
        if (change.IsScaling() && AutoHide) F_Show(F_GetLength() >= F_GetMinimumLength());
        return placed;
    }

    void I_VObjectVisitState(StateVisitor& visitor) override {
        Group::I_VObjectVisitState(visitor);
        Shapes.VisitState(visitor);
    }

    bool I_VObjectRefreshDisplay() override {
        // The results are combined only at the end, so a failure in one step does not keep the
        // others from running.
        const bool outlines = F_ReplaceOutlines();
        const bool line = F_ReplaceLine();
        return Group::I_VObjectRefreshDisplay() && outlines && line;
    }

    bool I_VObjectAttachShapes(ContainerRef shapes) override {
        // The new container is passed on explicitly, because F_GetShapes answers for end 1, which
        // is attached only in the last step. A shape that cannot be removed stops the change
        // before the markers are touched.
        return F_RemoveOutlines() && F_RemoveLine() &&
               (!shapes || (F_InsertOutlines(shapes) && F_InsertLine(shapes))) &&
               EndsReversed::AttachShapes(*this, shapes);
    }

    bool F_IsAttached() const { return End1::F_IsAttached(); }
    ContainerRef F_GetShapes() const { return End1::F_GetShapes(); }

    Segment F_GetSegment() const { return {End1::F_GetPosition(), End2::F_GetPosition()}; }
    Point F_GetPosition() const { return F_GetSegment().Centre(); }

    /// The larger of the extents in x and y: what decides whether the handles overlap.
    double F_GetLength() const {
        return AxisDistance(End1::F_GetPosition(), End2::F_GetPosition());
    }
    // The handle sizes used here are fixed, so the growth of selected handles does not raise the
    // limit.
    double F_GetMinimumLength() const { return End1::F_GetSize() + End2::F_GetSize(); }

    bool F_SetSegment(const Segment& ends) {
        return End1::F_SetXY(ends.From) && End2::F_SetXY(ends.To) && F_ReplaceLine() &&
               F_ReplaceOutlines();
    }

    bool F_MoveBy(Point offset) { return EndsReversed::MoveBy(*this, offset) && F_RefreshShapes(); }

    bool F_HitsEnd1(Point point) const { return End1::I_VObjectHitTest(point.X, point.Y); }

    /// Moves the whole line so that end 1 comes to lie exactly on `point`.
    bool F_AnchorAt(Point point) {
        // Adding a difference to the old position can miss `point` by a rounding error, so the end
        // is then set to it outright.
        return F_MoveBy(point - End1::F_GetPosition()) && End1::F_SetXY(point);
    }

    /// An end that would make the line too short goes back, and the offsets become zero.
    DragOutcome F_Drag(Point grip, double* dx, double* dy) {
        // End 1 wins where the handles overlap, and the segment is tried last. Callers can tell
        // the cases apart: an end asks for Reshaped, the whole line for Moved.
        DragOutcome outcome = F_DragEnd<End1>(grip, dx, dy);
        if (outcome == DragOutcome::Missed) outcome = F_DragEnd<End2>(grip, dx, dy);
        if (outcome != DragOutcome::Missed) return outcome;
        if (!F_HitSegment(grip)) return DragOutcome::Missed;
        return OutcomeOf(F_MoveBy({*dx, *dy}), {*dx, *dy}, DragOutcome::Moved);
    }

private:
    template <class End>
    DragOutcome F_DragEnd(Point grip, double* dx, double* dy) {
        const Point from = End::F_GetPosition();
        const DragOutcome outcome = End::F_Drag(grip, {*dx, *dy});
        if (!Dragged(outcome)) return outcome;
        // With a limit of 16 and ends at x 0 and 40 on one level, dragging end 1 by 30 leaves a
        // length of 10, so it returns to 0 and the caller sees offsets of 0.
        if (F_GetLength() < F_GetMinimumLength()) {
            *dx = 0;
            *dy = 0;
            if (!End::F_SetXY(from)) return DragOutcome::Failed;
        }
        return OutcomeOf(F_ReplaceShapes(), {*dx, *dy}, DragOutcome::Reshaped);
    }

    /// Each end takes the other's x (or y), exactly.
    static Segment F_Mirrored(const Segment& ends, const Transform& mirror) {
        const Axis axis = mirror.Is == Transform::FlipX ? Axis::X : Axis::Y;
        // About the midpoint, swapping is the same as reflecting, with no arithmetic to round:
        // (10, 5) to (30, 25) flipped in x becomes (30, 5) to (10, 25).
        return {With(ends.From, axis, ends.To[axis]), With(ends.To, axis, ends.From[axis])};
    }

    bool F_HitSegment(Point point) const {
        // The growth is 0 unless end 1 is selected, so a line whose handles grow by 2 is hit
        // within 1 normally and within 3 while selected.
        return End1::I_VObjectGetEnabled() && End1::I_VObjectGetVisible() &&
               IsNearSegment(point, F_GetSegment(), 1.0 + End1::F_GetGrowth());
    }

    bool F_Show(bool visible) {
        return Require(Ends::SetVisible(*this, visible) && F_SetShapesVisible(visible),
                       "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_LINE,...>::I_VObjectSetVisible("
                       "...) error");
    }

    bool F_SetShapesVisible(bool visible) {
        if (!Shapes.SetVisible(visible)) return false;
        this->F_OnLineVisibleChanged(visible);
        return true;
    }

    bool F_UpdateLinePen() { return Shapes.SetPen(End1::I_PenGetStyle(), End1::I_PenGetColor()); }

    ShapePtr F_MakeLine() const {
        const COLORREF color = End1::I_PenGetColor();
        // The temporary pen lives until the end of this statement, so it outlasts the call that
        // uses it.
        return CreateLineShape(MakePen(End1::I_PenGetStyle(), color).get(), F_GetSegment(), color,
                               End1::I_VObjectGetVisible());
    }

    ShapePair F_MakeOutlines() const {
        return CreateOutlineShapes(F_GetSegment(), End1::I_VObjectGetVisible());
    }

    bool F_InsertOutlines(ContainerRef shapes) {
        return Shapes.Outlines.Add(shapes, F_MakeOutlines());
    }

    bool F_InsertLine(ContainerRef shapes) {
        return Shapes.Main.Add(shapes, F_MakeLine()) &&
               Shapes.Main.KeepIf(this->F_OnLineAdded(shapes));
    }

    bool F_ExchangeOutlines(ContainerRef shapes) {
        return Shapes.Outlines.Exchange(shapes, F_MakeOutlines());
    }

    bool F_ExchangeLine(ContainerRef shapes) {
        return Shapes.Main.Exchange(shapes, F_MakeLine()) &&
               Shapes.Main.KeepIf(this->F_OnLineReplaced(shapes));
    }

    bool F_AddOutlines() { return !F_IsAttached() || F_InsertOutlines(F_GetShapes()); }
    bool F_AddLine() { return !F_IsAttached() || F_InsertLine(F_GetShapes()); }
    bool F_ReplaceOutlines() { return !F_IsAttached() || F_ExchangeOutlines(F_GetShapes()); }
    bool F_ReplaceLine() { return !F_IsAttached() || F_ExchangeLine(F_GetShapes()); }
    bool F_ReplaceShapes() { return F_ReplaceOutlines() && F_ReplaceLine(); }
    // Unlike F_ReplaceShapes, this makes no shapes where none are held, even while attached.
    bool F_RefreshShapes() { return Shapes.IsEmpty() || F_ReplaceShapes(); }
    bool F_RaiseShapes(bool selected) { return !selected || (F_AddOutlines() && F_AddLine()); }
    bool F_RemoveOutlines() { return Shapes.Outlines.Release(); }

    bool F_RemoveLine() {
        // The result is kept but not tested yet, so that the hook runs even when the line could
        // not be released.
        const bool removed = Shapes.Main.Release();
        return this->F_OnLineRemoved() && removed;
    }

    OutlinedShape Shapes;

    /// Scaling shows and hides the line by its length, unless the line was asked to hide.
    bool AutoHide = true;
};

}  // namespace MIRT_image_impl
