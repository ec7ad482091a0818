#pragma once

#include <cstdint>

#include "display/interfaces/display_entity.h"

// Under Clang a system header, like display_entity.h and for the same reason.
#if defined(__clang__) && !defined(_MSC_VER)
#pragma clang system_header
#endif

namespace MIRT_image {

enum eSHAPE : std::uint8_t {
    eSHAPE_LINE = 0,
    eSHAPE_RECTANGLE = 1,
    eSHAPE_ELLIPSE = 3,
    eSHAPE_POLYLINE = 4,
    eSHAPE_ARC = 5,
};

/// A geometric display entity. Its view transform scales, turns and mirrors it about its own
/// centre, in that order, and puts the centre at X, Y.
///
/// Hosts are compiled against the order of these operations.
class iSHAPE : public iDISPLAY_ENTITY {
public:
    /// Draws with a copy of `pen` from now on. On false the shape keeps the pen it had.
    virtual bool SetPen(HPEN pen) = 0;
    virtual eSHAPE GetKind() const = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual int GetX() const = 0;
    virtual iSHAPE& SetX(int x) = 0;
    virtual int GetY() const = 0;
    virtual iSHAPE& SetY(int y) = 0;

    /// Counter-clockwise on the screen. Only 90, 180 and 270 turn the shape.
    virtual int GetAngle() const = 0;
    virtual iSHAPE& SetAngle(int degrees) = 0;
    virtual double GetZoom() const = 0;
    virtual iSHAPE& SetZoom(double zoom) = 0;

    /// Divides the horizontal scale. A ratio outside 0.01 to 100 is ignored.
    virtual double GetXRatio() const = 0;
    virtual iSHAPE& SetXRatio(double ratio) = 0;
    virtual bool GetFlipVertical() const = 0;
    virtual iSHAPE& SetFlipVertical(bool flip) = 0;
    virtual bool GetFlipHorizontal() const = 0;
    virtual iSHAPE& SetFlipHorizontal(bool flip) = 0;
    virtual iSHAPE& MoveBy(int dx, int dy) = 0;

    /// Undoes every move and view transform.
    virtual bool Reset() = 0;

    /// The area that the shape covers, for the caller to delete. Null for lines and arcs.
    virtual HRGN CreateRegion() const = 0;
};

}  // namespace MIRT_image
