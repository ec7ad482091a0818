#pragma once

#include <windows.h>

namespace MIRT_image {

/// Something that the host holds in a container and asks to draw itself: a shape or a note.
///
/// Hosts are compiled against the order of these operations. The `context` of the drawing
/// operations is the caller's own and is never read.
class iDISPLAY_ENTITY {
public:
    /// Draws within `clip` and leaves `dc` without a clip region. False for a null `clip`.
    virtual bool DrawClipped(HDC dc, const RECT* clip, void* context) = 0;

    /// Draws within the entity's frame rectangle. That is always empty, so nothing is painted.
    virtual bool Draw(HDC dc, void* context) = 0;

    /// Draws into a bottom-up 24-bit bitmap (blue, green, red) of the entity's width and height,
    /// each row padded to four bytes. A shape draws over what is there; a note replaces it.
    virtual bool DrawToBuffer(void* bits, void* context) = 0;

    /// The fill and background colour of opaque drawing.
    virtual COLORREF GetBkColor() const = 0;
    virtual iDISPLAY_ENTITY& SetBkColor(COLORREF color) = 0;
    virtual bool IsTransparent() const = 0;
    virtual iDISPLAY_ENTITY& SetTransparent(bool transparent) = 0;
    virtual bool IsVisible() const = 0;
    virtual iDISPLAY_ENTITY& SetVisible(bool visible) = 0;

    /// "Access violation" when the last DrawToBuffer could not use its buffer, otherwise empty.
    virtual const char* GetErrorText() const = 0;

    virtual ~iDISPLAY_ENTITY() = default;
};

}  // namespace MIRT_image
