#pragma once

#include <memory>

#include "display/interfaces/shape.h"

namespace MIRT_image {

using ShapePtr = std::unique_ptr<iSHAPE>;

/// Every factory answers null when the shape cannot be made, and none throws. The pen stays the
/// caller's: the shape keeps a copy.
class DrwShapeFactoryBasis {};

template <eSHAPE N>
class DrwShapeFactory;

template <>
class DrwShapeFactory<eSHAPE_LINE> : public DrwShapeFactoryBasis {
public:
    static ShapePtr CreateShape(HPEN pen, int x1, int y1, int x2, int y2);
};

template <>
class DrwShapeFactory<eSHAPE_RECTANGLE> : public DrwShapeFactoryBasis {
public:
    static ShapePtr CreateShape(HPEN pen, RECT rect);
};

template <>
class DrwShapeFactory<eSHAPE_ELLIPSE> : public DrwShapeFactoryBasis {
public:
    static ShapePtr CreateShape(HPEN pen, RECT bounds);
};

template <>
class DrwShapeFactory<eSHAPE_POLYLINE> : public DrwShapeFactoryBasis {
public:
    static ShapePtr CreateShape(HPEN pen, const POINT* points, int count);
};

template <>
class DrwShapeFactory<eSHAPE_ARC> : public DrwShapeFactoryBasis {
public:
    static ShapePtr CreateShape(HPEN pen, RECT bounds, int xStart, int yStart, int xEnd, int yEnd);
};

}  // namespace MIRT_image
