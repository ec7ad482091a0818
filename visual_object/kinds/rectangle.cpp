/*
 * Measures and exports a rectangle, and finds where a slanted line from its centre crosses the
 * border.
 */
#include "visual_object/kinds/rectangle.h"

namespace MIRT_image_impl {

OvlVisualObjectRectangle::OvlVisualObjectRectangle(RatioAdapter ratio, const FigureSetup& setup)
    : OvlVisualObjectAreaBasis(std::move(ratio), setup) {
    F_UpdateMeasureText();
}

int OvlVisualObjectRectangle::I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                                                 double oy) const {
    return F_Export({buffer, sx, sy, ox, oy}, DrwVisualObjectSerialization::WriteRectangle);
}

double OvlVisualObjectRectangle::F_GetArea(double width, double height) const {
    return width * height;
}

Point OvlVisualObjectRectangle::F_GetSlantedExit(Point facing, double slope) const {
    const Box sides = F_GetSides();
    const Point centre = OvlVisualObjectRectangleFigure::F_GetPosition();
    // Tries the vertical side at facing.X first. With centre (50,50), facing (100,80) and Top 20,
    // slope 0.5 rises 25 and exits at (100,75). Slope 1 rises 50, past Bottom, so the line exits
    // at (80,80).
    const double rise = (facing.X - centre.X) * slope;
    if (sides.Top - centre.Y < rise && rise < sides.Bottom - centre.Y)
        return {facing.X, centre.Y + rise};
    const double y = RoundedPixel(facing).y;
    return {(y - centre.Y) / slope + centre.X, facing.Y};
}

}  // namespace MIRT_image_impl
