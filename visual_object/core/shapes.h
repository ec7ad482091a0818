#pragma once

#include "display/gdi.h"
#include "display/shape_factory.h"

// How the parts make their shapes. A null pen or a null shape goes through as a null shape.

namespace MIRT_image_impl {

using namespace MIRT_image;

/// The pen of handles, outlines and arrow heads.
inline UniquePen MakeBlackPen() { return MakePen(PS_SOLID, Black); }

/// The pen of leader lines, arcs and connectors.
inline UniquePen MakeDottedPen() { return MakePen(PS_DOT, White); }

inline ShapePtr Opaque(ShapePtr shape, COLORREF background, bool visible) {
    if (shape) shape->SetBkColor(background).SetVisible(visible).SetTransparent(false);
    return shape;
}

inline ShapePtr Hollow(ShapePtr shape, COLORREF background, bool visible) {
    if (shape) shape->SetBkColor(background).SetVisible(visible).SetTransparent(true);
    return shape;
}

inline ShapePtr MakeLineShape(HPEN pen, POINT from, POINT to, COLORREF background, bool visible) {
    return Opaque(DrwShapeFactory<eSHAPE_LINE>::CreateShape(pen, from.x, from.y, to.x, to.y),
                  background, visible);
}

}  // namespace MIRT_image_impl
