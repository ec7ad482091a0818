#pragma once

#include "display/interfaces/display_entity.h"

// Under Clang a system header, like display_entity.h and for the same reason.
#if defined(__clang__) && !defined(_MSC_VER)
#pragma clang system_header
#endif

namespace MIRT_image {

/// A display entity that shows a text, centred on the point that its two offsets name.
///
/// Hosts are compiled against the order of these operations.
class iNOTE : public iDISPLAY_ENTITY {
public:
    /// Draws with a copy of `font` from now on. On false the note keeps the font it had.
    virtual bool SetFont(HFONT font) = 0;

    /// The size of the text, rounded up to even numbers.
    virtual unsigned GetWidth() const = 0;
    virtual unsigned GetHeight() const = 0;
    virtual int GetOffsetX() const = 0;
    virtual iNOTE& SetOffsetX(int offset) = 0;
    virtual int GetOffsetY() const = 0;
    virtual iNOTE& SetOffsetY(int offset) = 0;
    virtual iNOTE& MoveBy(int dx, int dy) = 0;

    /// Sets the offsets of AlignTopLeft, but leaves the note where it is until it is next placed.
    virtual bool ResetOffsets() = 0;

    /// Never null; valid until the text changes.
    virtual const wchar_t* GetText() const = 0;
    /// Copies the text. When memory runs out, the note keeps the text that it had.
    virtual iNOTE& SetText(const wchar_t* text) = 0;
    virtual COLORREF GetTextColor() const = 0;
    virtual iNOTE& SetTextColor(COLORREF color) = 0;

    /// Each puts an edge or a corner on the frame rectangle, which lies empty at the origin.
    virtual iNOTE& AlignLeft() = 0;
    virtual iNOTE& AlignRight() = 0;
    virtual iNOTE& AlignTop() = 0;
    virtual iNOTE& AlignBottom() = 0;
    virtual iNOTE& AlignTopLeft() = 0;
    virtual iNOTE& AlignTopRight() = 0;
    virtual iNOTE& ClearText() = 0;
};

}  // namespace MIRT_image
