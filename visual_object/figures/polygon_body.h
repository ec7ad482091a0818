/*
 * Keeps a closed polygon on the display while the user draws, reshapes, moves and restyles it. The
 * vertices, the pen and the states live in `Points`; `Sides` holds the drawn segments, which are
 * derived from them. So a change of the geometry goes to the vertices first and then has the sides
 * made again by F_RefreshSegmentShapes, while a pen change is applied to the sides in place.
 * `Creating` decides what clicks and drags mean. Without a container, refreshing the sides does
 * nothing and succeeds.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "visual_object/figures/curve_points.h"
#include "visual_object/figures/polygon_side.h"

namespace MIRT_image_impl {

/// A closed chain of vertices. Its position is the centre of their bounds.
///
/// It starts out being drawn: every drag moves the last vertex and every click adds one, until the
/// polygon is finished. From then on vertices and sides are dragged, and a click splits a side.
template <class Tag>
class OvlVisualObjectImpl<eVISUAL_OBJECT_POLYGON, Tag> : public virtual OvlVisualObjectImplCommon {
    using Vertex = DrwVisualObjectImplCurvePoints::Vertex;
    using Side = DrwVisualObjectImplLineSegment;

public:
    explicit OvlVisualObjectImpl(const LineSetup& setup)
        : Points(setup), Sides(Points.F_GetCount()) {}

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_POLYGON; }
    Point I_VObjectGetPosition() const override { return F_GetPosition(); }
    Box I_VObjectGetBounds() const override { return Points.F_GetBounds(); }
    COLORREF I_PenGetColor() const override { return Points.PenColor; }
    int I_PenGetStyle() const override { return Points.PenStyle; }
    bool I_VObjectGetVisible() const override { return Points.State.Visible; }
    bool I_VObjectGetEnabled() const override { return Points.State.Enabled; }
    bool I_VObjectGetSelected() const override { return Points.State.Selected; }
    bool I_VObjectGetChecked() const override { return Points.State.Checked; }

    bool I_VObjectAddVertex(double x, double y) override {
        const Point click{x, y};
        std::size_t index = Points.F_GetCount();
        if (Creating) {
            // The last vertex follows the pointer, so the one before it is the latest that was
            // fixed, and a second click on that one is refused. The subtraction needs at least two
            // vertices.
            if (Points.F_HitVertex(index - 2, click)) return false;
            // The floating vertex is fixed at the click and a new one is appended on the same
            // spot: of 3 vertices, number 2 is fixed and number 3 is added to float next.
            Points.F_GetLastPoint().VObjectSetX(x).VObjectSetY(y);
        } else {
            if (Points.F_HitAnyVertex(click)) return false;
            const auto side = Points.F_HitSide(click);
            if (!side) return true;
            // The new vertex goes between the two ends of the side. In a square, a click on side
            // 3, the closing one, gives index 4, which appends.
            index = *side + 1;
        }
        // First, so that no vertex is without its side when memory runs out.
        Sides.resize(Points.F_GetCount() + 1);
        // From `index` on, the sides get other ends, so the old segments no longer match their
        // entries. They are taken out here and made anew below.
        F_RemoveSegmentShapes();
        const bool shown = Points.F_InsertPoint(click, index);
        return F_RefreshSegmentShapes() && shown;
    }

    bool I_VObjectFinishPolygon(double x, double y) override {
        if (!Creating) return false;
        Points.F_GetLastPoint().VObjectSetX(x).VObjectSetY(y);
        Creating = false;
        return F_RefreshSegmentShapes();
    }

    bool I_VObjectGetOutlinePoints(double* xs, double* ys, int* count) const override {
        std::vector<double> contourXs;
        std::vector<double> contourYs;
        Points.F_GetOuterContour(contourXs, contourYs);
        const int needed = static_cast<int>(contourXs.size());
        // Without both arrays the caller only learns the number of points; with them, `count`
        // brings their capacity. For 6 points and a capacity of 4 the answer is false, and neither
        // the arrays nor `count` change.
        if (xs && ys) {
            if (*count < needed) return false;
            std::ranges::copy(contourXs, xs);
            std::ranges::copy(contourYs, ys);
        }
        *count = needed;
        return true;
    }

    bool I_PenSetColor(COLORREF color) override {
        F_TellVertices(&Vertex::I_PenSetColor, color);
        return Require(
            F_TakePen(color, Points.PenStyle),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_POLYGON,...>::I_PenSetColor(...) error");
    }

    bool I_PenSetStyle(int style) override {
        F_TellVertices(&Vertex::I_PenSetStyle, style);
        return Require(
            F_TakePen(Points.PenColor, style),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_POLYGON,...>::I_PenSetStyle(...) error");
    }

    bool I_PenSet(COLORREF color, int style) override {
        const bool told = F_TellVertices(&Vertex::I_PenSet, color, style);
        return F_TakePen(color, style) && told;
    }

    bool I_PenOperatorEqual(const iVISUAL_OBJECT_PEN_PROTECTED& other) override {
        // The cast throws std::bad_cast when `other` is not of that type, and it stands first so
        // that nothing has changed by then.
        const auto& pen = dynamic_cast<const iVISUAL_OBJECT_PEN&>(other);
        F_TellVertices(&Vertex::I_PenOperatorEqual, other);
        return F_TakePen(pen.PenGetColor(), pen.PenGetStyle());
    }

    bool I_VObjectSetVisible(bool visible) override {
        F_TellVertices(&Vertex::I_VObjectSetVisible, visible);
        // Kept as well as applied, because sides that are made later take their visibility from
        // this flag.
        Points.State.Visible = visible;
        for (const Side& side : Sides) side.SetVisible(visible);
        return true;
    }

    bool I_VObjectSetEnabled(bool enabled) override {
        Points.State.Enabled = enabled;
        return F_TellVertices(&Vertex::I_VObjectSetEnabled, enabled);
    }

    bool I_VObjectSetChecked(bool checked) override {
        Points.State.Checked = checked;
        return F_TellVertices(&Vertex::I_VObjectSetChecked, checked);
    }

    bool I_VObjectSetSelected(bool selected, bool selectMode) override {
        // Must come before the flag is set: only the step from unselected to selected adds the
        // segments again, and afterwards the test would skip it.
        Require(
            !selected || Points.State.Selected || !Points.Shapes ||
                F_AddSegmentShapes(Points.Shapes),
            "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_POLYGON,...>::I_VObjectSetSelected(...) "
            "error");
        F_TellVertices(&Vertex::I_VObjectSetSelected, selected, selectMode);
        Points.State.Selected = selected;
        Points.SelectMode = selectMode;
        return true;
    }

    bool I_VObjectSetCoordinate(Axis axis, double value) override {
        // Worked out once, before a vertex moves, because the position follows the vertices. With
        // x from 10 to 30 the centre is 20, so a value of 50 shifts each vertex by 30, and they
        // end up between 40 and 60.
        const double offset = value - F_GetPosition()[axis];
        return F_MoveVertices([&](Vertex& vertex) {
            return vertex.I_VObjectSetCoordinate(axis, vertex.F_GetPosition()[axis] + offset);
        });
    }

    bool I_VObjectPlace(Point position, std::optional<States> states) override {
        const Point offset = position - F_GetPosition();
        if (states) Points.State = *states;
        return F_MoveVertices([&](Vertex& vertex) {
            return vertex.I_VObjectPlace(vertex.F_GetPosition() + offset, states);
        });
    }

    bool I_VObjectMoveBy(double* dx, double* dy) override { return F_MoveBy({*dx, *dy}); }

    bool I_VObjectHitTest(double x, double y) const override {
        return Points.F_HitAnyVertex({x, y}) || Points.F_HitSide({x, y});
    }

    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override {
        return Dragged(F_Drag({x, y}, dx, dy));
    }

    bool I_VObjectTransform(const Transform& transform) override {
        if (transform.Collapses()) return false;
        const Transform change = transform.Unsigned();
        // Taken before the first vertex moves; a centre read inside the loop would drift with the
        // vertices already changed.
        const Point centre = F_GetPosition();
        return F_MoveVertices([&](Vertex& vertex) {
            return vertex.F_SetXY(change.Apply(vertex.F_GetPosition(), centre));
        });
    }

    bool I_VObjectAttachShapes(ContainerRef shapes) override {
        // The old segments leave before new ones go in, and null only takes them out.
        // `Points.Shapes` changes after both steps succeed, hence the container is passed as an
        // argument.
        if (!F_RemoveSegmentShapes() || (shapes && !F_AddSegmentShapes(shapes))) return false;
        Points.Shapes = shapes;
        return Points.F_ForEach([&](Vertex& vertex) { return vertex.VObjectAttachShapes(shapes); });
    }

    void I_VObjectVisitState(StateVisitor& visitor) override {
        Points.F_ForEach([&](Vertex& vertex) {
            vertex.I_VObjectVisitState(visitor);
            return true;
        });
        for (bool* flag : {&Points.State.Visible, &Points.State.Enabled, &Points.State.Selected,
                           &Points.State.Checked, &Points.SelectMode}) {
            visitor.Visit(*flag);
        }
        visitor.Visit(Points.PenColor);
        visitor.Visit(Points.PenStyle);
        for (Side& side : Sides) side.VisitState(visitor);
    }

    bool I_VObjectRefreshDisplay() override {
        bool all = F_RefreshSegmentShapes(/*goOn=*/true);
        // A refusal is kept in `all`, but the loop is told true, so that one failure does not
        // stand in the way of later vertices.
        Points.F_ForEach([&](Vertex& vertex) {
            all &= vertex.I_VObjectRefreshDisplay();
            return true;
        });
        return all;
    }

    // Derived, not stored: when the rightmost vertex is dragged from x = 30 to 50 and the leftmost
    // is at 10, the position goes from 20 to 30.
    Point F_GetPosition() const { return Points.F_GetBounds().Centre(); }

    /// While the polygon is being drawn, moves its last vertex wherever the point is. A vertex
    /// that would come too close to another goes back, and the offsets become zero.
    DragOutcome F_Drag(Point grip, double* dx, double* dy) {
        const Point offset{*dx, *dy};
        if (Creating) {
            return OutcomeOf(Points.F_GetLastPoint().F_MoveBy(offset) && F_RefreshSegmentShapes(),
                             offset, DragOutcome::Reshaped);
        }
        // Vertices come before sides, and the lowest index wins where handles overlap. A vertex
        // that is grabbed and cannot move ends the drag.
        for (std::size_t index = 0; index < Points.F_GetCount(); ++index) {
            Vertex& vertex = Points.F_GetPoint(index);
            const Point from = vertex.F_GetPosition();
            const DragOutcome grabbed = vertex.F_Drag(grip, offset);
            if (grabbed == DragOutcome::Missed) continue;
            if (grabbed == DragOutcome::Failed) return grabbed;
            if (!Points.F_CheckPointSpacing(index)) {
                *dx = 0;
                *dy = 0;
                if (!vertex.F_SetXY(from)) return DragOutcome::Failed;
            }
            // Reads `dx` and `dy` again instead of `offset`, so that a vertex that was put back
            // counts as moved by zero.
            return OutcomeOf(F_RefreshSegmentShapes(), {*dx, *dy}, DragOutcome::Reshaped);
        }
        if (!Points.F_HitSide(grip)) return DragOutcome::Missed;
        return OutcomeOf(F_MoveBy(offset), offset, DragOutcome::Moved);
    }

    bool F_MoveBy(Point offset) {
        return F_MoveVertices([&](Vertex& vertex) { return vertex.F_MoveBy(offset); });
    }

protected:
    const DrwVisualObjectImplCurvePoints& F_GetPoints() const { return Points; }

    /// Stops at the first side that is refused, unless told to `goOn` with the others.
    bool F_RefreshSegmentShapes(bool goOn = false) {
        // F_OnLineReplaced runs only when each side was placed. With `goOn`, one refusal still
        // withholds it.
        return !Points.Shapes || (F_PlaceSides(&Side::ReplaceShapes, Points.Shapes, goOn) &&
                                  F_OnLineReplaced(Points.Shapes));
    }

private:
    /// Calls a setter of every vertex, and answers whether all of them agreed.
    bool F_TellVertices(auto setter, const auto&... values) {
        bool all = true;
        for (std::size_t index = 0; index < Points.F_GetCount(); ++index) {
            all &= (Points.F_GetPoint(index).*setter)(values...);
        }
        return all;
    }

    // The sides are made again once, after the vertices have moved; a vertex that refuses skips
    // that step.
    bool F_MoveVertices(auto move) { return Points.F_ForEach(move) && F_RefreshSegmentShapes(); }

    // The pen is stored even if a side then refuses it, so segments made later use the new one.
    bool F_TakePen(COLORREF color, int style) {
        Points.PenColor = color;
        Points.PenStyle = style;
        return F_SetSegmentsPen();
    }

    bool F_SetSegmentsPen() const {
        const UniquePen pen = Points.F_CreateSegmentPen();
        return std::ranges::all_of(Sides, [&](const Side& side) { return side.SetPen(pen.get()); });
    }

    bool F_PlaceSides(auto place, ContainerRef shapes, bool goOn = false) {
        const UniquePen pen = Points.F_CreateSegmentPen();
        if (!pen) return false;
        const SideStyle style{pen.get(), Points.PenColor, Points.State.Visible};
        bool all = true;
        for (std::size_t index = 0; index < Points.F_GetCount() && (all || goOn); ++index) {
            all &= (Sides[index].*place)(shapes, Points.F_GetSide(index), style);
        }
        return all;
    }

    bool F_AddSegmentShapes(ContainerRef shapes) {
        return F_PlaceSides(&Side::AddShapes, shapes) && F_OnLineAdded(shapes);
    }

    /// Goes on after a side that stays, so that every side comes back on top.
    bool F_RemoveSegmentShapes() {
        bool all = true;
        for (Side& side : Sides) all &= side.RemoveShapes();
        return all && F_OnLineRemoved();
    }

    // Must be declared before `Sides`, whose first size the constructor takes from it, since
    // members are built in order of declaration.
    DrwVisualObjectImplCurvePoints Points;
    // Entry i draws what Points.F_GetSide(i) gives, so there must not be fewer entries than
    // vertices.
    std::vector<Side> Sides;
    bool Creating = true;
};

}  // namespace MIRT_image_impl
