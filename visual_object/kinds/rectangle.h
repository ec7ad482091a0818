/*
 * Declares a rectangle with a caption that differs from the shared area basis only in its area
 * formula, its export writer and the way a slanted line leaves it.
 */
#pragma once

#include "visual_object/kinds/area_basis.h"

namespace MIRT_image_impl {

class OvlVisualObjectRectangle;

using OvlVisualObjectRectangleComposite =
    OvlVisualObject4PointsFigureTextBasis<eVISUAL_OBJECT_RECTANGLE_TEXT, eVISUAL_OBJECT_RECTANGLE,
                                          private_type<OvlVisualObjectRectangle, 0>>;

/// A rectangle whose caption shows its area.
class OvlVisualObjectRectangle final
    : public OvlVisualObjectAreaBasis<OvlVisualObjectRectangleComposite> {
public:
    // Setup is passed on by reference, and construction ends in the private constructor, which
    // fills in the caption. The virtual F_GetArea resolves to this class only there, once the
    // bases are built.
    template <class Object, class Method>
    OvlVisualObjectRectangle(const Object* object, Method getRatio, const FigureSetup& setup)
        : OvlVisualObjectRectangle(MakeRatioAdapter(object, getRatio), setup) {}

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_RECTANGLE_KIND; }
    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override;

private:
    using OvlVisualObjectRectangleFigure = ObjectPart;

    OvlVisualObjectRectangle(RatioAdapter ratio, const FigureSetup& setup);

    double F_GetArea(double width, double height) const override;
    // The coordinates of facing name the vertical and the horizontal side that the line may cross.
    Point F_GetSlantedExit(Point facing, double slope) const override;
};

}  // namespace MIRT_image_impl
