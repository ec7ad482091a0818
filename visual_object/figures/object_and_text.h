#pragma once

#include "visual_object/core/part_group.h"
#include "visual_object/elements/caption_text.h"

namespace MIRT_image_impl {

/// How far below its object a new caption starts.
inline constexpr double CaptionGap = 50.0;

template <class ObjectPart, class Owner>
using ObjectAndText = OvlVisualObjectGroup<ObjectPart, ObjectPart, CaptionOf<Owner>>;

/// An object of kind `M` with a caption, joined by a dotted leader line. Position, bounds and
/// states are the object's. The caption keeps its offset by being moved along with it.
template <eVISUAL_OBJECT K, eVISUAL_OBJECT M, class Owner>
class OvlVisualObjectImplementationObjectAndTextBasis
    : public ObjectAndText<OvlVisualObjectImpl<M, private_type<Owner, 0>>, Owner> {
protected:
    using ObjectPart = OvlVisualObjectImpl<M, private_type<Owner, 0>>;
    using CaptionPart = CaptionOf<Owner>;

private:
    using ObjectFirst = PartList<ObjectPart, CaptionPart>;
    using CaptionFirst = PartList<CaptionPart, ObjectPart>;

public:
    int I_VObjectGetKind() const override { return K; }
    Point I_VObjectGetPosition() const override { return ObjectPart::F_GetPosition(); }
    Box I_VObjectGetBounds() const override { return ObjectPart::I_VObjectGetBounds(); }

    bool I_PenSetColor(COLORREF color) override { return CaptionFirst::PenSetColor(*this, color); }
    bool I_PenSetStyle(int style) override { return CaptionFirst::PenSetStyle(*this, style); }
    bool I_PenSet(COLORREF color, int style) override {
        return CaptionFirst::PenSet(*this, color, style);
    }

    bool I_CaptionSetVisible(bool visible) override {
        CaptionShown = visible;
        CaptionPart::I_CaptionSetVisible(visible);
        F_SetLeaderLineVisible(visible);
        return true;
    }

    bool I_VObjectSetVisible(bool visible) override {
        ObjectPart::I_VObjectSetVisible(visible);
        if (CaptionShown) {
            CaptionPart::I_VObjectSetVisible(visible);
            F_SetLeaderLineVisible(visible);
        }
        return true;
    }

    bool I_VObjectSetSelected(bool selected, bool selectMode) override {
        Require(!selected || CaptionPart::I_VObjectGetSelected() || F_RaiseLeaderLine(),
                "VisualObjectImplementationObjectAndTextBasis::I_VObjectSetSelected(...) error");
        return ObjectPart::I_VObjectSetSelected(selected, selectMode) &&
               CaptionPart::I_VObjectSetSelected(selected, true);
    }

    bool I_VObjectSetCoordinate(Axis axis, double value) override {
        const Point from = ObjectPart::F_GetPosition();
        const Point to = With(from, axis, value);
        const bool moved = ObjectFirst::SetCoordinate(
            *this, axis, {to, CaptionPart::F_GetPosition() + (to - from)});
        return F_RefreshLeaderLine() && moved;
    }

    bool I_VObjectPlace(Point position, std::optional<States> states) override {
        const Point offset = position - ObjectPart::F_GetPosition();
        return ObjectFirst::Place(*this, ObjectFirst::Shifted(*this, offset), states) &&
               F_LeaderLineFollows(offset);
    }

    bool I_VObjectMoveBy(double* dx, double* dy) override {
        return ObjectFirst::MoveBy(*this, {*dx, *dy}) && F_LeaderLineFollows({*dx, *dy});
    }

    bool I_VObjectHitTest(double x, double y) const override {
        return CaptionFirst::HitTest(*this, x, y);
    }

    void I_VObjectHitTestParts(double x, double y) override {
        CaptionHit = CaptionPart::I_VObjectHitTest(x, y);
    }

    /// The part that was marked is tried first. One that is grabbed and cannot follow ends the
    /// drag.
    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override {
        DragOutcome outcome =
            CaptionHit ? F_DragCaption({x, y}, {*dx, *dy}) : F_DragObject({x, y}, dx, dy);
        if (outcome == DragOutcome::Missed) {
            outcome = CaptionHit ? F_DragObject({x, y}, dx, dy) : F_DragCaption({x, y}, {*dx, *dy});
        }
        return Dragged(outcome) && F_RefreshLeaderLine();
    }

    bool I_VObjectTransform(const Transform& transform) override {
        if (transform.Collapses()) return false;
        const Point centre = ObjectPart::F_GetPosition();
        const Point caption = transform.Carry(CaptionPart::F_GetPosition(), centre);
        const bool transformed = ObjectPart::I_VObjectTransform(transform);
        const bool inPlace = transform.IsScaling()
                                 ? ObjectPart::F_MoveBy(centre - ObjectPart::F_GetPosition())
                                 : transformed;
        return inPlace && CaptionPart::F_SetXY(caption) && F_RefreshLeaderLine() && transformed;
    }

    void I_VObjectVisitState(StateVisitor& visitor) override {
        Group::I_VObjectVisitState(visitor);
        LeaderLine.VisitState(visitor);
    }

    bool I_VObjectRefreshDisplay() override {
        const bool parts = Group::I_VObjectRefreshDisplay();
        return F_RefreshLeaderLine() && parts;
    }

    bool I_VObjectAttachShapes(ContainerRef shapes) override {
        return F_RemoveLeaderLine() && (!shapes || F_InsertLeaderLine(shapes)) &&
               ObjectFirst::AttachShapes(*this, shapes);
    }

protected:
    /// The caption starts `clearance` and the gap below `centre`.
    template <class Setup>
    OvlVisualObjectImplementationObjectAndTextBasis(const Setup& setup, Point centre,
                                                    double clearance)
        : ObjectAndText<ObjectPart, Owner>(setup,
                                           Point{centre.X, centre.Y + clearance + CaptionGap}) {}

    /// Drags the object, and the caption with it if the kind wants that.
    virtual DragOutcome F_DragObject(Point grip, double* dx, double* dy) = 0;

    /// Where the leader line meets the object.
    virtual POINT F_GetLeaderAnchor() const = 0;

    bool F_IsAttached() const { return CaptionPart::F_IsAttached(); }
    ContainerRef F_GetShapes() const { return CaptionPart::F_GetShapes(); }

    /// Moves the caption by as much as the object has moved since it was at `from`.
    bool F_CaptionFollows(Point from) {
        return CaptionPart::F_MoveBy(ObjectPart::F_GetPosition() - from);
    }

    bool F_IsLeaderLineVisible() const {
        return CaptionShown && CaptionPart::I_VObjectGetVisible();
    }

    bool F_RefreshLeaderLine() { return !F_IsAttached() || F_ExchangeLeaderLine(F_GetShapes()); }

    /// Moves the line in place, by the whole part of `offset`.
    bool F_MoveLeaderLine(Point offset) {
        if (offset == Point{0, 0}) return true;
        if (LeaderLine) LeaderLine->MoveBy(ToPixel(offset.X), ToPixel(offset.Y));
        this->F_OnLineMovedBy(offset.X, offset.Y);
        return true;
    }

private:
    using Group = ObjectAndText<ObjectPart, Owner>;

    DragOutcome F_DragCaption(Point grip, Point offset) {
        if (!CaptionPart::I_VObjectHitTest(grip.X, grip.Y)) return DragOutcome::Missed;
        return OutcomeOf(CaptionPart::F_MoveBy(offset), offset, DragOutcome::Moved);
    }

    /// Moving in place would lose the fraction each time, so such a move makes the line anew.
    bool F_LeaderLineFollows(Point offset) {
        const bool whole = offset.X == ToPixel(offset.X) && offset.Y == ToPixel(offset.Y);
        return whole ? F_MoveLeaderLine(offset) : F_RefreshLeaderLine();
    }

    /// Null when none can be made. The object then does without.
    ShapePtr F_MakeLeaderLine() const {
        return MakeLineShape(MakeDottedPen().get(), F_GetLeaderAnchor(),
                             TruncatedPixel(CaptionPart::F_GetPosition()), Black,
                             F_IsLeaderLineVisible());
    }

    bool F_InsertLeaderLine(ContainerRef shapes) {
        return LeaderLine.ExchangeOrClear(shapes, F_MakeLeaderLine()) &&
               LeaderLine.KeepIf(this->F_OnLineAdded(shapes));
    }

    bool F_ExchangeLeaderLine(ContainerRef shapes) {
        return LeaderLine.ExchangeOrClear(shapes, F_MakeLeaderLine()) &&
               LeaderLine.KeepIf(this->F_OnLineReplaced(shapes));
    }

    /// Takes the line out and adds a new one, on top. One that the container will not give up is
    /// replaced all the same.
    bool F_RaiseLeaderLine() {
        if (!F_IsAttached()) return true;
        const bool out = LeaderLine.TakeOut() && this->F_OnLineRemoved();
        return F_InsertLeaderLine(F_GetShapes()) && out;
    }

    bool F_RemoveLeaderLine() {
        const bool removed = LeaderLine.Release();
        return this->F_OnLineRemoved() && removed;
    }

    void F_SetLeaderLineVisible(bool visible) {
        LeaderLine.SetVisible(visible);
        this->F_OnLineVisibleChanged(visible);
    }

    PlacedShape LeaderLine;

    /// False once the caption was asked to hide. Showing the object then does not bring it back.
    bool CaptionShown = true;

    /// Whether the caption was under the point when the button went down; it is then dragged first.
    bool CaptionHit = false;
};

}  // namespace MIRT_image_impl
