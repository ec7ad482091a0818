/*
 * Measures an ellipse, exports it as text and finds where a slanted line from its centre leaves
 * the outline. The export passes the host's scale and offset to F_Export, which is given
 * WriteEllipse as the writer.
 */
#include "visual_object/kinds/ellipse.h"

#include <numbers>

namespace MIRT_image_impl {

OvlVisualObjectEllipse::OvlVisualObjectEllipse(RatioAdapter ratio, const FigureSetup& setup)
    : OvlVisualObjectAreaBasis(std::move(ratio), setup) {
    F_UpdateMeasureText();
}

int OvlVisualObjectEllipse::I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                                               double oy) const {
    return F_Export({buffer, sx, sy, ox, oy}, DrwVisualObjectSerialization::WriteEllipse);
}

double OvlVisualObjectEllipse::F_GetArea(double width, double height) const {
    return width * 0.5 * (height * 0.5) * std::numbers::pi;
}

Point OvlVisualObjectEllipse::F_GetSlantedExit(Point, double slope) const {
    const Point centre = OvlVisualObjectEllipseFigure::F_GetPosition();
    const Point semiAxes = centre - F_GetSides().LeftTop();
    const double reach =
        std::sqrt(1 / (1 / (semiAxes.X * semiAxes.X) + slope * slope / (semiAxes.Y * semiAxes.Y)));
    const double x = CaptionPart::F_GetPosition().X < centre.X ? -reach : reach;
    return centre + Point{x, slope * x};
}

}  // namespace MIRT_image_impl
