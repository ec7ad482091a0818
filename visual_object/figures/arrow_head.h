#pragma once

#include <array>

#include "visual_object/core/part.h"
#include "visual_object/core/placement.h"
#include "visual_object/core/shapes.h"

namespace MIRT_image_impl {

struct HeadSize {
    double Width;
    double Length;
};

/// Puts a filled head on the line of `Base`, a line part or an object with a leader line, and keeps
/// it in step through the line hooks. Where no head can be made the object does without.
template <class Base>
class OvlVisualObjectArrowHeadBasis : public Base {
public:
    bool I_PenSetColor(COLORREF color) override {
        return Base::I_PenSetColor(color) &&
               (!Base::F_IsAttached() || F_OnLineReplaced(Base::F_GetShapes()));
    }

    bool I_VObjectHitTest(double x, double y) const override {
        return Base::I_VObjectHitTest(x, y) || F_HitArrowHead({x, y});
    }

    void I_VObjectVisitState(StateVisitor& visitor) override {
        Base::I_VObjectVisitState(visitor);
        Head.VisitState(visitor);
    }

protected:
    /// The apex lies `apexOffset` beyond the tip, and the head is drawn `shift` up and to the left.
    template <class Setup>
    OvlVisualObjectArrowHeadBasis(const Setup& setup, HeadSize size, double apexOffset,
                                  double shift)
        : Base(setup), Size(size), ApexOffset(apexOffset), Shift{shift, shift} {}

    /// From the tip back along the line.
    virtual Segment F_GetHeadAxis() const = 0;
    virtual bool F_IsHeadVisible() const = 0;

    /// A head that the container will not give up is replaced all the same.
    bool F_OnLineAdded(ContainerRef shapes) override {
        const bool out = Head.TakeOut();
        return F_OnLineReplaced(shapes) && out;
    }

    bool F_OnLineReplaced(ContainerRef shapes) override {
        return Head.ExchangeOrClear(shapes, F_MakeArrowHead());
    }

    /// A head that the container will not give up stays held, so that the next one replaces it.
    bool F_OnLineRemoved() override { return Head.TakeOut(); }

    void F_OnLineMovedBy(double dx, double dy) override {
        if (Head) Head->MoveBy(ToPixel(dx), ToPixel(dy));
    }

    void F_OnLineVisibleChanged(bool visible) override { Head.SetVisible(visible); }

private:
    std::array<POINT, 4> F_GetArrowHeadPoints(const SegmentFrame& axis) const {
        const auto corner = [&](double along, double across) {
            return TruncatedPixel(axis.At(along - ApexOffset, across) - Shift);
        };
        return {corner(0, 0), corner(Size.Length, Size.Width / 2),
                corner(Size.Length, -Size.Width / 2), corner(0, 0)};
    }

    ShapePtr F_MakeArrowHead() const {
        const auto axis = FrameOf(F_GetHeadAxis());
        if (!axis) return nullptr;
        const auto points = F_GetArrowHeadPoints(*axis);
        return Opaque(DrwShapeFactory<eSHAPE_POLYLINE>::CreateShape(MakeBlackPen().get(),
                                                                    points.data(), points.size()),
                      Base::I_PenGetColor(), F_IsHeadVisible());
    }

    /// The head helps to pick the object. Once that is selected, only what can be dragged is hit.
    bool F_HitArrowHead(Point point) const {
        const auto axis = FrameOf(F_GetHeadAxis());
        return !Base::I_VObjectGetSelected() && axis &&
               axis->InBand(point, Size.Length, Size.Width / 2);
    }

    const HeadSize Size;
    const double ApexOffset;
    const Point Shift;
    PlacedShape Head;
};

}  // namespace MIRT_image_impl
