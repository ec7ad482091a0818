/*
 * Declares an ellipse with a caption by adding to the shared area basis what depends on the shape:
 * its area, its export text and the exit point of a slanted line.
 */
#pragma once

#include "visual_object/kinds/area_basis.h"

namespace MIRT_image_impl {

// Declared ahead because the composite below uses the class as a tag before it is defined.
class OvlVisualObjectEllipse;

using OvlVisualObjectEllipseComposite =
    OvlVisualObject4PointsFigureTextBasis<eVISUAL_OBJECT_ELLIPSE_TEXT, eVISUAL_OBJECT_ELLIPSE,
                                          private_type<OvlVisualObjectEllipse, 0>>;

/// An ellipse whose caption shows its area.
class OvlVisualObjectEllipse final
    : public OvlVisualObjectAreaBasis<OvlVisualObjectEllipseComposite> {
public:
    // Wraps the host's object and method in a RatioAdapter, so that the private constructor needs
    // no template and can live in the source file.
    template <class Object, class Method>
    OvlVisualObjectEllipse(const Object* object, Method getRatio, const FigureSetup& setup)
        : OvlVisualObjectEllipse(MakeRatioAdapter(object, getRatio), setup) {}

    int I_VObjectGetKind() const override { return eVISUAL_OBJECT_ELLIPSE_KIND; }
    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override;

private:
    using OvlVisualObjectEllipseFigure = ObjectPart;

    OvlVisualObjectEllipse(RatioAdapter ratio, const FigureSetup& setup);

    double F_GetArea(double width, double height) const override;
    Point F_GetSlantedExit(Point facing, double slope) const override;
};

}  // namespace MIRT_image_impl
