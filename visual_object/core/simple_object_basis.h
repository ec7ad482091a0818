/*
 * Stores a position and a set of flags, and turns the public calls for moving, placing, selecting
 * and showing into F_ setters that end in hooks of the derived class. The fields already hold the
 * new values when a hook runs, so it can rebuild from them, and gets old values only as arguments.
 * F_SetXY and F_SetAll gather several changes into one hook call.
 */
#pragma once

#include <utility>

#include "visual_object/core/shapes_basis.h"

namespace MIRT_image_impl {

/// Adds a position and the states to the chain.
///
/// An unchanged value is accepted at once. A changed one is stored and then announced to a hook,
/// whose answer is the setter's. The F_ setters answer it; the I_ setters of one value throw.
template <eVISUAL_OBJECT Kind, class Tag>
class OvlVisualObjectImplSimpleObjectBasis : public OvlVisualObjectImplShapesBasis<Kind, Tag> {
public:
    Point I_VObjectGetPosition() const override { return F_GetPosition(); }
    bool I_VObjectGetVisible() const override { return Visible; }
    bool I_VObjectGetEnabled() const override { return Enabled; }
    bool I_VObjectGetSelected() const override { return Selected; }
    bool I_VObjectGetChecked() const override { return Checked; }

    bool I_VObjectSetCoordinate(Axis axis, double value) override {
        return Require(F_SetCoordinate(axis, value), axis == Axis::X ? SetXError : SetYError);
    }

    bool I_VObjectSetVisible(bool visible) override {
        return Require(F_SetVisible(visible),
                       "VisualObjectImplSimpleObjectBasis::I_VObjectSetVisible(...) error");
    }

    bool I_VObjectSetEnabled(bool enabled) override {
        return Require(F_SetEnabled(enabled),
                       "VisualObjectImplSimpleObjectBasis::I_VObjectSetEnabled(...) error");
    }

    bool I_VObjectSetSelected(bool selected, bool selectMode) override {
        return Require(F_SetSelected(selected, selectMode),
                       "VisualObjectImplSimpleObjectBasis::I_VObjectSetSelected(...) error");
    }

    bool I_VObjectSetChecked(bool checked) override {
        return Require(F_SetChecked(checked),
                       "VisualObjectImplSimpleObjectBasis::I_VObjectSetChecked(...) error");
    }

    bool I_VObjectHitTest(double x, double y) const override { return F_HitTest(x, y); }

    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override {
        // The order matters: a point outside the part ends the call before the offsets are looked
        // at, and both pointers are checked before they are read.
        return F_HitTest(x, y) && dx && dy && F_MoveBy({*dx, *dy});
    }

    bool I_VObjectMoveBy(double* dx, double* dy) override {
        return dx && dy && F_MoveBy({*dx, *dy});
    }

    bool I_VObjectPlace(Point position, std::optional<States> states) override {
        // With states, one F_OnAllChanged covers everything; without them the flags stay and only
        // a move is announced. Either way a refusal comes back as false, not through Require.
        return states ? F_SetAll(position, *states) : F_SetXY(position);
    }

    void I_VObjectVisitState(StateVisitor& visitor) override {
        for (double* value : {&X, &Y}) visitor.Visit(*value);
        // SelectMode is visited here although States does not carry it. The fields are handed over
        // directly, so no setter or hook of this class takes part.
        for (bool* flag : {&Visible, &Enabled, &Selected, &SelectMode, &Checked})
            visitor.Visit(*flag);
        visitor.Visit(this->PenColor);
        visitor.Visit(this->PenStyle);
    }

    Point F_GetPosition() const { return {X, Y}; }

    // The exchange stores the new value and yields the old one before the hook is entered: with X
    // at 3, F_SetX(5) leaves X at 5 and calls F_OnXChanged(3, 5).
    bool F_SetX(double x) { return !Differ(X, x) || F_OnXChanged(std::exchange(X, x), x); }
    bool F_SetY(double y) { return !Differ(Y, y) || F_OnYChanged(std::exchange(Y, y), y); }

    bool F_SetCoordinate(Axis axis, double value) {
        return axis == Axis::X ? F_SetX(value) : F_SetY(value);
    }

    bool F_SetXY(Point position) {
        // A move from {1, 2} to {4, 6} gives one F_OnMoved({1, 2}, {4, 6}) and neither of the
        // hooks for a single axis.
        return !Differ(F_GetPosition(), position) || F_OnMoved(F_StorePosition(position), position);
    }

    bool F_MoveBy(Point offset) { return F_SetXY(F_GetPosition() + offset); }

    bool F_SetAll(Point position, States states) {
        // Taken before the flags are overwritten, since the hook needs the old states to tell
        // which of them changed.
        const States oldStates{Visible, Enabled, Selected, Checked};
        if (!Differ(F_GetPosition(), position) && states == oldStates) return true;
        Visible = states.Visible;
        Enabled = states.Enabled;
        Selected = states.Selected;
        Checked = states.Checked;
        return F_OnAllChanged(F_StorePosition(position), position, oldStates, states);
    }

    bool F_SetVisible(bool visible) {
        // The exchange yields the flag's old value, so the hook is skipped when that equals the
        // new one.
        return std::exchange(Visible, visible) == visible || F_OnVisibleChanged(visible);
    }

    bool F_SetEnabled(bool enabled) {
        return std::exchange(Enabled, enabled) == enabled || F_OnEnabledChanged(enabled);
    }

    bool F_SetChecked(bool checked) {
        return std::exchange(Checked, checked) == checked || F_OnCheckedChanged(checked);
    }

    /// The select mode is taken only by a part that ends up selected.
    bool F_SetSelected(bool selected, bool selectMode) {
        // Selected is already set and SelectMode is still the old one while this hook runs. The
        // answer is kept for later, so that a refusal does not stop the select mode from being
        // stored.
        const bool followed =
            std::exchange(Selected, selected) == selected || F_OnSelectedChanged(selected);
        // From unselected with SelectMode true, (true, false) calls F_OnSelectedChanged(true) and
        // then F_OnSelectModeChanged(false). Deselecting leaves SelectMode as it was, whatever is
        // passed.
        return (!Selected || F_SetSelectMode(selectMode)) && followed;
    }

protected:
    // The initial values are stored without a hook, as a virtual call from here would not reach
    // the derived class.
    OvlVisualObjectImplSimpleObjectBasis(COLORREF color, int style, Point position, States states)
        : OvlVisualObjectImplShapesBasis<Kind, Tag>(color, style),
          X(position.X),
          Y(position.Y),
          Visible(states.Visible),
          Enabled(states.Enabled),
          Selected(states.Selected),
          Checked(states.Checked) {}

    virtual bool F_OnXChanged(double oldX, double newX) = 0;
    virtual bool F_OnYChanged(double oldY, double newY) = 0;
    virtual bool F_OnVisibleChanged(bool visible) = 0;
    virtual bool F_OnEnabledChanged(bool enabled) = 0;
    virtual bool F_OnSelectedChanged(bool selected) = 0;
    virtual bool F_OnSelectModeChanged(bool selectMode) = 0;
    virtual bool F_OnCheckedChanged(bool checked) = 0;
    virtual bool F_OnMoved(Point from, Point to) = 0;
    virtual bool F_OnAllChanged(Point from, Point to, States oldStates, States newStates) = 0;
    virtual bool F_HitTest(double x, double y) const = 0;

    double X;
    double Y;
    bool Visible;
    bool Enabled;
    bool Selected;
    // Not among the States, so neither the constructor nor F_SetAll sets it; it changes through
    // F_SetSelected.
    bool SelectMode = true;
    bool Checked;

private:
    /// Answers the position before.
    Point F_StorePosition(Point position) {
        return {std::exchange(X, position.X), std::exchange(Y, position.Y)};
    }

    bool F_SetSelectMode(bool selectMode) {
        return std::exchange(SelectMode, selectMode) == selectMode ||
               F_OnSelectModeChanged(selectMode);
    }
};

}  // namespace MIRT_image_impl
