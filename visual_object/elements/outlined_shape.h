#pragma once

#include "visual_object/core/geometry.h"
#include "visual_object/core/placement.h"

// Lines and figures are drawn between two black outlines, so that they show on any image.

namespace MIRT_image_impl {

/// The line itself, in `pen`. It lies one pixel up and to the left of its points.
ShapePtr CreateLineShape(HPEN pen, const Segment& segment, COLORREF color, bool visible);

/// A black line one pixel to either side of that.
ShapePair CreateOutlineShapes(const Segment& segment, bool visible);

/// The three shapes of a line part or a figure. After a refusal only some may be held, and the
/// setters then answer false.
struct OutlinedShape {
    bool IsEmpty() const { return !Main && !Outlines; }
    bool IsComplete() const { return Main && Outlines.HoldsBoth(); }

    bool SetVisible(bool visible) const;
    bool SetPen(int style, COLORREF color) const;

    void VisitState(StateVisitor& visitor) {
        Outlines.VisitState(visitor);
        Main.VisitState(visitor);
    }

    PlacedPair Outlines;
    PlacedShape Main;
};

}  // namespace MIRT_image_impl
