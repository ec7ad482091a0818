/*
 * Turns a segment into the pixels of a line and its two black outlines, all from the same shifted
 * ends so that they stay side by side, and changes the visibility or pen of such a set once it is
 * held.
 */
#include "visual_object/elements/outlined_shape.h"

#include "visual_object/core/shapes.h"

namespace MIRT_image_impl {
namespace {

Segment AsDrawn(const Segment& segment) {
    return {segment.From - Point{1, 1}, segment.To - Point{1, 1}};
}

}  // namespace

ShapePtr CreateLineShape(HPEN pen, const Segment& segment, COLORREF color, bool visible) {
    const Segment drawn = AsDrawn(segment);
    return MakeLineShape(pen, TruncatedPixel(drawn.From), TruncatedPixel(drawn.To), color, visible);
}

ShapePair CreateOutlineShapes(const Segment& segment, bool visible) {
    const Segment drawn = AsDrawn(segment);
    const Point vector = drawn.Vector();
    // A vector of (30, 10) is flat, so the outlines lie above and below; (10, 30) puts them left
    // and right. A tie counts as flat.
    const bool flat = std::abs(std::trunc(vector.X)) >= std::abs(std::trunc(vector.Y));
    const UniquePen pen = MakeBlackPen();
    const auto outline = [&](int side) {
        const int dx = flat ? 0 : side;
        const int dy = flat ? side : 0;
        return MakeLineShape(pen.get(), Shifted(TruncatedPixel(drawn.From), dx, dy),
                             Shifted(TruncatedPixel(drawn.To), dx, dy), Black, visible);
    };
    return {outline(-1), outline(+1)};
}

bool OutlinedShape::SetVisible(bool visible) const {
    // Holding no shapes at all counts as success and an incomplete set as failure; neither is
    // touched.
    if (!IsComplete()) return IsEmpty();
    Main.SetVisible(visible);
    Outlines.SetVisible(visible);
    return true;
}

bool OutlinedShape::SetPen(int style, COLORREF color) const {
    return IsComplete() ? Main->SetPen(MakePen(style, color).get()) : IsEmpty();
}

}  // namespace MIRT_image_impl
