#pragma once

#include "visual_object/figures/figure_and_text.h"
#include "visual_object/kinds/measurement.h"

namespace MIRT_image_impl {

/// What the ellipse and the rectangle share: they measure again whenever a drag has moved a side.
template <class Composite>
class OvlVisualObjectAreaBasis : public OvlVisualObjectMeasuringBasis<Composite> {
public:
    bool I_VObjectDrag(double x, double y, double* dx, double* dy) override {
        const Box before = this->F_GetSides();
        return Composite::I_VObjectDrag(x, y, dx, dy) &&
               (this->F_GetSides() == before || F_UpdateMeasureText());
    }

protected:
    OvlVisualObjectAreaBasis(RatioAdapter ratio, const FigureSetup& setup)
        : OvlVisualObjectMeasuringBasis<Composite>(std::move(ratio), setup) {}

    /// The area within a box of this size, all in the host's units.
    virtual double F_GetArea(double width, double height) const = 0;

    bool F_UpdateMeasureText() {
        const Box sides = this->F_GetSides();
        const Point size{std::abs(sides.Width()), std::abs(sides.Height())};
        return this->F_ShowValue(
            size, [&](Point scale) { return F_GetArea(scale.X * size.X, scale.Y * size.Y); });
    }

    /// Answers WriteText with the box's corners and the caption, through `writer`.
    int F_Export(const ExportRequest& request, auto writer) const {
        const Box sides = this->F_GetSides();
        return request.Answer(writer(request.Map(sides.LeftTop()), request.Map(sides.RightBottom()),
                                     this->F_ExportCaption(request)));
    }
};

}  // namespace MIRT_image_impl
