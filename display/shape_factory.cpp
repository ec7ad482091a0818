/*
 * Makes the drawable shapes and hides their construction failures from the caller. Each
 * CreateShape packs its numbers into the types that the image layer takes and hands them to
 * TryCreate, which builds the layer, gives it the pen and normalizes it. The kind is a template
 * argument, so it settles at compile time what the shape reports and which region it makes.
 */
#include "display/shape_factory.h"

#include <stdexcept>

#include "display/box_shapes.h"
#include "display/line_shape.h"
#include "display/polyline_shape.h"

namespace MIRT_image {
namespace {

template <eSHAPE N, class ImageLayer>
class DrwImageShape final : public ImageLayer {
public:
    template <class... Coordinates>
    explicit DrwImageShape(HPEN pen, const Coordinates&... coordinates)
        : ImageLayer(coordinates...) {
        // A constructor has no result to return, so a refused pen has to throw; TryCreate turns
        // that into null.
        if (!this->SetPen(pen)) throw std::runtime_error("Shape initialization error");
        this->Normalize();
    }

    eSHAPE GetKind() const override { return N; }

    HRGN CreateRegion() const override {
        // Only the branch for N is instantiated, so a layer needs Box or Points only if its own
        // branch reads it. Lines and arcs have no region and answer null.
        if constexpr (N == eSHAPE_RECTANGLE) {
            return CreateRectRgnIndirect(&this->Box);
        } else if constexpr (N == eSHAPE_ELLIPSE) {
            return CreateEllipticRgnIndirect(&this->Box);
        } else if constexpr (N == eSHAPE_POLYLINE) {
            return CreatePolygonRgn(this->Points.data(), this->GetCount(), WINDING);
        } else {
            return nullptr;
        }
    }
};

template <eSHAPE N, class ImageLayer, class... Coordinates>
ShapePtr TryCreate(HPEN pen, const Coordinates&... coordinates) {
    // Catches a failed allocation as well as a refused pen.
    try {
        return std::make_unique<DrwImageShape<N, ImageLayer>>(pen, coordinates...);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

ShapePtr DrwShapeFactory<eSHAPE_LINE>::CreateShape(HPEN pen, int x1, int y1, int x2, int y2) {
    return TryCreate<eSHAPE_LINE, DrwImageLine>(pen, POINT{x1, y1}, POINT{x2, y2});
}

ShapePtr DrwShapeFactory<eSHAPE_RECTANGLE>::CreateShape(HPEN pen, RECT rect) {
    return TryCreate<eSHAPE_RECTANGLE, DrwImageRect>(pen, rect);
}

ShapePtr DrwShapeFactory<eSHAPE_ELLIPSE>::CreateShape(HPEN pen, RECT bounds) {
    return TryCreate<eSHAPE_ELLIPSE, DrwImageEllipse>(pen, bounds);
}

ShapePtr DrwShapeFactory<eSHAPE_POLYLINE>::CreateShape(HPEN pen, const POINT* points, int count) {
    // Must come before the span is made: a negative count would turn into a huge size, and the
    // polyline's bounds read the first point unasked.
    if (!points || count < 1) return nullptr;
    return TryCreate<eSHAPE_POLYLINE, DrwImagePolyline>(
        pen, std::span(points, static_cast<std::size_t>(count)));
}

ShapePtr DrwShapeFactory<eSHAPE_ARC>::CreateShape(HPEN pen, RECT bounds, int xStart, int yStart,
                                                  int xEnd, int yEnd) {
    return TryCreate<eSHAPE_ARC, DrwImageArc>(pen, bounds, POINT{xStart, yStart},
                                              POINT{xEnd, yEnd});
}

}  // namespace MIRT_image
