#pragma once

#include "visual_object/elements/line.h"

namespace MIRT_image_impl {

/// What a body's single-value setters throw when its guides cannot follow.
struct LinePairMessages {
    const char* SetX;
    const char* SetY;
    const char* SetSelected;
};

template <class Tag, class Hub>
using LinesAndHub = OvlVisualObjectGroup<Hub, LineOf<Tag, 1>, LineOf<Tag, 2>, Hub>;

/// What the two bodies that measure an angle share: two lines, a hub (a vertex or a caption) that
/// answers for the pen and the states, and dotted guides (an arc or connectors) in a `Holder`.
template <class Tag, class Hub, class Holder, const LinePairMessages& Messages>
class OvlVisualObjectLinePairBasis : public LinesAndHub<Tag, Hub> {
    using Group = LinesAndHub<Tag, Hub>;

protected:
    using Line1 = LineOf<Tag, 1>;
    using Line2 = LineOf<Tag, 2>;
    using Lines = PartList<Line1, Line2>;
    using LinesFirst = PartList<Line1, Line2, Hub>;
    using HubFirst = PartList<Hub, Line1, Line2>;

public:
    Point I_VObjectGetPosition() const override { return F_GetPosition(); }

    Box I_VObjectGetBounds() const override {
        return Union(Line1::I_VObjectGetBounds(), Line2::I_VObjectGetBounds());
    }

    bool I_VObjectSetVisible(bool visible) override {
        AutoHide = visible;
        return F_Show(visible);
    }

    bool I_VObjectSetSelected(bool selected, bool selectMode) override {
        Require(!selected || Hub::I_VObjectGetSelected() || F_RaiseGuides(), Messages.SetSelected);
        return PartList<Line2, Line1, Hub>::SetSelected(*this, selected, selectMode);
    }

    bool I_VObjectSetCoordinate(Axis axis, double value) override {
        const Point offset = With({0, 0}, axis, value - F_GetPosition()[axis]);
        const auto [line1, line2, hub] = F_GetTargets(offset);
        const bool moved = HubFirst::SetCoordinate(*this, axis, {hub, line1, line2});
        return Require(F_RefreshGuides(), axis == Axis::X ? Messages.SetX : Messages.SetY) && moved;
    }

    bool I_VObjectPlace(Point position, std::optional<States> states) override {
        return LinesFirst::Place(*this, F_GetTargets(position - F_GetPosition()), states) &&
               F_RefreshGuides();
    }

    bool I_VObjectMoveBy(double* dx, double* dy) override { return F_MoveBy({*dx, *dy}); }

    bool I_VObjectHitTest(double x, double y) const override {
        return HubFirst::HitTest(*this, x, y);
    }

    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override {
        return Dragged(F_Drag({x, y}, dx, dy));
    }

    void I_VObjectVisitState(StateVisitor& visitor) override {
        Group::I_VObjectVisitState(visitor);
        visitor.Visit(LastDragged);
        Guides.VisitState(visitor);
    }

    bool I_VObjectRefreshDisplay() override {
        const bool guides = F_ReplaceGuides();
        return Group::I_VObjectRefreshDisplay() && guides;
    }

    Point F_GetPosition() const { return F_GetBodyPosition(); }
    bool F_MoveBy(Point offset) { return LinesFirst::MoveBy(*this, offset) && F_RefreshGuides(); }

    /// Reshaped means that the angle may have changed.
    DragOutcome F_Drag(Point grip, double* dx, double* dy) {
        if (Hub::I_VObjectHitTest(grip.X, grip.Y)) return F_DragHub({*dx, *dy});
        const bool first = Line1::I_VObjectHitTest(grip.X, grip.Y);
        const bool second = Line2::I_VObjectHitTest(grip.X, grip.Y);
        if (!first && !second) return DragOutcome::Missed;
        return F_DragLine(first && second ? LastDragged : first ? 1 : 2, grip, dx, dy);
    }

protected:
    template <class HubSetup>
    OvlVisualObjectLinePairBasis(const LineSetup& line1, const LineSetup& line2,
                                 const HubSetup& hub, int lastDragged)
        : LinesAndHub<Tag, Hub>(line1, line2, hub), LastDragged(lastDragged) {}

    virtual Point F_GetBodyPosition() const = 0;
    virtual DragOutcome F_DragHub(Point offset) = 0;
    virtual DragOutcome F_DragLine(int line, Point grip, double* dx, double* dy) = 0;

    /// Puts new guides in the place of those that are held, or into `shapes` when none are.
    virtual bool F_ExchangeGuides(ContainerRef shapes) = 0;

    /// Guides that the container will not give up are replaced all the same.
    bool F_InsertGuides(ContainerRef shapes) {
        const bool out = Guides.TakeOut();
        return F_ExchangeGuides(shapes) && out;
    }
    bool F_AttachGuides(ContainerRef shapes) {
        return shapes ? F_InsertGuides(shapes) : Guides.Release();
    }
    bool F_RaiseGuides() { return !Hub::F_IsAttached() || F_InsertGuides(Hub::F_GetShapes()); }
    bool F_ReplaceGuides() { return !Hub::F_IsAttached() || F_ExchangeGuides(Hub::F_GetShapes()); }
    bool F_RefreshGuides() { return !Guides || F_ReplaceGuides(); }

    /// After a scaling: hides the whole body while either line is too short for its handles.
    void F_ApplyAutoHide() {
        if (!AutoHide) return;
        F_Show(std::min(Line1::F_GetLength(), Line2::F_GetLength()) >=
               std::max(Line1::F_GetMinimumLength(), Line2::F_GetMinimumLength()));
    }

    Holder Guides;

    /// The line, 1 or 2, that a drag takes when both are under the point.
    int LastDragged;

private:
    /// Where the lines and the hub go when the position is set. The hub goes onto the position.
    std::array<Point, 3> F_GetTargets(Point offset) const {
        return {Line1::F_GetPosition() + offset, Line2::F_GetPosition() + offset,
                F_GetPosition() + offset};
    }

    bool F_Show(bool visible) {
        Guides.SetVisible(visible);
        return HubFirst::SetVisible(*this, visible);
    }

    /// False while the body was asked to hide, so that scaling does not show it again.
    bool AutoHide = true;
};

}  // namespace MIRT_image_impl
