#pragma once

#include <string>

#include "display/display_entity.h"
#include "display/interfaces/note.h"

namespace MIRT_image {

/// The drawing layer of a note: a text in a rectangle that DrwImageNote measures and places.
class DrwDisplayNote : public DrwDisplayEntity<iNOTE> {
public:
    bool DrawClipped(HDC dc, const RECT* clip, void* context) override;
    bool DrawToBuffer(void* bits, void* context) override;

protected:
    POINT Position{};  ///< The top-left corner.
    SIZE Size{};
    COLORREF TextColor = White;
    UniqueFont Font;
    std::wstring Text;

private:
    void DrawAt(HDC dc, POINT corner) const;
};

class DrwImageNote final : public DrwDisplayNote {
public:
    /// Centres `text` on (x, y). Throws when there is no text or the font cannot be copied.
    DrwImageNote(HFONT font, const wchar_t* text, int x, int y);

    bool SetFont(HFONT font) override;
    unsigned GetWidth() const override { return static_cast<unsigned>(Size.cx); }
    unsigned GetHeight() const override { return static_cast<unsigned>(Size.cy); }
    int GetOffsetX() const override { return Offset.x; }
    iNOTE& SetOffsetX(int offset) override { return PlaceAt({offset, Offset.y}); }
    int GetOffsetY() const override { return Offset.y; }
    iNOTE& SetOffsetY(int offset) override { return PlaceAt({Offset.x, offset}); }
    iNOTE& MoveBy(int dx, int dy) override;
    bool ResetOffsets() override;
    const wchar_t* GetText() const override { return Text.c_str(); }
    iNOTE& SetText(const wchar_t* text) override;
    COLORREF GetTextColor() const override { return TextColor; }
    iNOTE& SetTextColor(COLORREF color) override;
    iNOTE& AlignLeft() override { return PlaceAt(Aligned(Start, Centre)); }
    iNOTE& AlignRight() override { return PlaceAt(Aligned(End, Centre)); }
    iNOTE& AlignTop() override { return PlaceAt(Aligned(Centre, Start)); }
    iNOTE& AlignBottom() override { return PlaceAt(Aligned(Centre, End)); }
    iNOTE& AlignTopLeft() override { return PlaceAt(Aligned(Start, Start)); }
    iNOTE& AlignTopRight() override { return PlaceAt(Aligned(End, Start)); }
    iNOTE& ClearText() override;
    void Normalize() override;

private:
    enum Alignment { Start = -1, Centre = 0, End = 1 };
    enum class FontCopy { Taken, Unreadable, Failed };

    FontCopy TakeFont(HFONT font);

    /// SetText, but throws when memory runs out.
    iNOTE& StoreText(const wchar_t* text);
    iNOTE& Measure();
    iNOTE& PlaceAt(POINT offset);
    POINT Aligned(Alignment horizontal, Alignment vertical) const;

    /// From the centre of the frame rectangle to the centre of the note.
    POINT Offset{};
    const POINT Anchor;

    /// False while a text could not be measured; the note then has no height.
    bool Measured = true;
};

}  // namespace MIRT_image
