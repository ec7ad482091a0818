#pragma once

#include "visual_object/elements/outlined_shape.h"

namespace MIRT_image_impl {

/// How all sides of a polygon are drawn. The pen stays the caller's.
struct SideStyle {
    HPEN Pen;
    COLORREF Color;
    bool Visible;
};

/// The three shapes of one side of a polygon. It holds exactly those that are in the container.
class DrwVisualObjectImplLineSegment {
public:
    /// Takes the held shapes out and adds new ones, which so come to lie on top.
    bool AddShapes(ContainerRef shapes, const Segment& side, const SideStyle& style) {
        return Outlines.Add(shapes, CreateOutlineShapes(side, style.Visible)) &&
               Line.Add(shapes, CreateLineShape(style.Pen, side, style.Color, style.Visible));
    }

    /// Exchanges the shapes in place, and adds those that are missing.
    bool ReplaceShapes(ContainerRef shapes, const Segment& side, const SideStyle& style) {
        return Outlines.Exchange(shapes, CreateOutlineShapes(side, style.Visible)) &&
               Line.Exchange(shapes, CreateLineShape(style.Pen, side, style.Color, style.Visible));
    }

    /// Asks for the line also when an outline stays.
    bool RemoveShapes() {
        const bool outlines = Outlines.TakeOut();
        return Line.TakeOut() && outlines;
    }

    void SetVisible(bool visible) const {
        Outlines.SetVisible(visible);
        Line.SetVisible(visible);
    }

    bool SetPen(HPEN pen) const { return !Line || Line->SetPen(pen); }

    void VisitState(StateVisitor& visitor) {
        Outlines.VisitState(visitor);
        Line.VisitState(visitor);
    }

private:
    // In this order, so that destruction takes out the outlines first.
    PlacedShape Line;
    PlacedPair Outlines;
};

}  // namespace MIRT_image_impl
