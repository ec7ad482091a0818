#pragma once

#include <algorithm>

#include "visual_object/figures/line_pair.h"

namespace MIRT_image_impl {

inline constexpr LinePairMessages AngleMessages{
    "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_ANGLE,N>::I_VObjectSetX(...) error",
    "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_ANGLE,N>::I_VObjectSetY(...) error",
    "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_ANGLE,N>::I_VObjectSetSelected(...) error"};

/// Two legs that start on a vertex, and a dotted arc that runs counter-clockwise from leg 2 to
/// leg 1. The vertex is the body's position.
template <class Tag>
class OvlVisualObjectImpl<eVISUAL_OBJECT_ANGLE, Tag>
    : public OvlVisualObjectLinePairBasis<Tag, MarkerOf<Tag, 0>, PlacedShape, AngleMessages> {
    using Basis = typename OvlVisualObjectImpl::OvlVisualObjectLinePairBasis;
    using Legs = typename Basis::Lines;

protected:
    using Leg1 = typename Basis::Line1;
    using Leg2 = typename Basis::Line2;
    using Vertex = MarkerOf<Tag, 0>;

public:
    /// Leg 1 points up and leg 2 to the right.
    explicit OvlVisualObjectImpl(const LineSetup& setup)
        : Basis(setup, setup, MarkerSetup{setup.Handle, setup.Centre}, 1) {
        Leg1::F_SetSegment({setup.Centre, setup.Centre - Point{0, setup.Length}});
        Leg2::F_SetSegment({setup.Centre, setup.Centre + Point{setup.Length, 0}});
    }

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_ANGLE; }

    /// Each leg changes about its own midpoint, and is then brought back to the vertex.
    bool I_VObjectTransform(const Transform& transform) override {
        if (transform.Collapses()) return false;
        if (transform.KeepsFigure()) return true;
        const bool transformed = Legs::Apply(*this, transform);
        if (transform.IsScaling()) {
            const bool anchored = transformed && F_AnchorLegs();
            this->F_ApplyAutoHide();
            return anchored;
        }
        if (!transformed) return false;
        if (!transform.IsMirroring()) return F_AnchorLegs() && this->F_ReplaceGuides();
        return F_SwapLegs() && F_AnchorLegs();
    }

    bool I_VObjectAttachShapes(ContainerRef shapes) override {
        return this->F_AttachGuides(shapes) && Basis::LinesFirst::AttachShapes(*this, shapes);
    }

private:
    Point F_GetBodyPosition() const override { return Vertex::F_GetPosition(); }

    DragOutcome F_DragHub(Point offset) override {
        if (offset == Point{0, 0}) return DragOutcome::Unchanged;
        return OutcomeOf(
            Vertex::F_MoveBy(offset) && Legs::MoveBy(*this, offset) && this->F_RefreshGuides(),
            offset, DragOutcome::Moved);
    }

    DragOutcome F_DragLine(int leg, Point grip, double* dx, double* dy) override {
        const DragOutcome outcome =
            leg == 1 ? F_DragLeg<Leg1, Leg2>(grip, dx, dy) : F_DragLeg<Leg2, Leg1>(grip, dx, dy);
        if (Dragged(outcome)) this->LastDragged = leg;
        return outcome;
    }

    /// A free end moves alone; a leg that is dragged as a whole takes everything with it.
    template <class Leg, class OtherLeg>
    DragOutcome F_DragLeg(Point grip, double* dx, double* dy) {
        // By a rounding error, the leg's handle on the vertex can stick out from under the
        // vertex's.
        if (Leg::F_HitsEnd1(grip)) return F_DragHub({*dx, *dy});
        const DragOutcome outcome = Leg::F_Drag(grip, dx, dy);
        return Following(outcome, [&] {
            if (outcome == DragOutcome::Reshaped) return this->F_ReplaceGuides();
            return PartList<Vertex, OtherLeg>::MoveBy(*this, {*dx, *dy}) && this->F_RefreshGuides();
        });
    }

    /// In a mirror image the arc would run the other way round and span the rest of the circle.
    bool F_SwapLegs() {
        const Segment first = Leg1::F_GetSegment();
        return Leg1::F_SetSegment(Leg2::F_GetSegment()) && Leg2::F_SetSegment(first);
    }

    bool F_AnchorLegs() {
        const Point vertex = Vertex::F_GetPosition();
        return Leg1::F_AnchorAt(vertex) && Leg2::F_AnchorAt(vertex) && this->F_ReplaceGuides();
    }

    /// Without a pen, or while a leg has no length, the angle does without an arc.
    bool F_ExchangeGuides(ContainerRef shapes) override {
        const auto leg1 = FrameOf(Leg1::F_GetSegment());
        const auto leg2 = FrameOf(Leg2::F_GetSegment());
        const UniquePen pen = MakeDottedPen();
        if (!pen || !leg1 || !leg2) return this->Guides.PutAside(shapes);
        return this->Guides.Exchange(shapes, F_MakeArcShape(pen.get(), *leg1, *leg2));
    }

    ShapePtr F_MakeArcShape(HPEN pen, const SegmentFrame& leg1, const SegmentFrame& leg2) const {
        const Point centre = Vertex::F_GetPosition();
        const double radius = std::min(leg1.Length, leg2.Length) / 3;
        const Box circle = BoxFrom(centre - Point{radius, radius}, centre + Point{radius, radius});
        const RECT bounds = TruncatedRect(
            {circle.Left + 0.5, circle.Top + 0.5, circle.Right + 1.5, circle.Bottom + 1.5});
        const POINT start = RoundedPixel(centre + leg2.Unit * (leg2.Length / 3));
        const POINT end = RoundedPixel(centre + leg1.Unit * radius);
        return Opaque(
            DrwShapeFactory<eSHAPE_ARC>::CreateShape(pen, bounds, start.x, start.y, end.x, end.y),
            Black, Vertex::I_VObjectGetVisible());
    }
};

}  // namespace MIRT_image_impl
