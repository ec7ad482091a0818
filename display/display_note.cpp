#include "display/display_note.h"

#include <new>
#include <stdexcept>
#include <utility>

#include "display/buffer_canvas.h"
#include "display/pixel.h"

namespace MIRT_image {

bool DrwDisplayNote::DrawClipped(HDC dc, const RECT* clip, void*) {
    if (!clip) return false;
    if (!Visible || Text.empty()) return true;
    const ScopedClip clipping(dc, *clip);
    if (!clipping) return false;
    DrawAt(dc, Position);
    return true;
}

bool DrwDisplayNote::DrawToBuffer(void* bits, void*) {
    ErrorText = "";
    if (!Visible || Text.empty()) return true;
    const BufferCanvas canvas(Size.cx, Size.cy);
    if (!canvas) return false;
    DrawAt(canvas.GetContext(), {0, 0});
    return CheckCopy(canvas.CopyTo(bits));
}

void DrwDisplayNote::DrawAt(HDC dc, POINT corner) const {
    const ScopedSelection font(dc, Font.get());
    const ScopedTextColor color(dc, TextColor);
    const auto draw = [&] {
        RECT rect = Shifted(RECT{0, 0, Size.cx, Size.cy}, corner.x, corner.y);
        DrawTextW(dc, Text.c_str(), static_cast<int>(Text.size()), &rect, 0);
    };
    if (Transparent) {
        const ScopedBkMode mode(dc, TRANSPARENT);
        draw();
    } else {
        const ScopedOpaqueBackground background(dc, BkColor);
        draw();
    }
}

DrwImageNote::DrwImageNote(HFONT font, const wchar_t* text, int x, int y) : Anchor{x, y} {
    // Not SetFont: measuring is the dearest thing that a drag does, and SetText is about to.
    if (!text || TakeFont(font) == FontCopy::Failed) {
        throw std::runtime_error("Note initialization error");
    }
    StoreText(text);
    if (!Measured) throw std::runtime_error("Note initialization error");
    Normalize();
}

DrwImageNote::FontCopy DrwImageNote::TakeFont(HFONT font) {
    if (!font) return FontCopy::Failed;
    const auto description = Describe<LOGFONTA>(font);
    if (!description) return FontCopy::Unreadable;
    UniqueFont copy = MakeFont(*description);
    if (!copy) return FontCopy::Failed;
    Font = std::move(copy);
    return FontCopy::Taken;
}

bool DrwImageNote::SetFont(HFONT font) {
    const FontCopy copy = TakeFont(font);
    if (copy == FontCopy::Taken) Measure();
    return copy != FontCopy::Failed;
}

iNOTE& DrwImageNote::SetText(const wchar_t* text) {
    try {
        return StoreText(text);
    } catch (const std::bad_alloc&) {
        return *this;  // No exception may reach a host that cannot catch it.
    }
}

iNOTE& DrwImageNote::StoreText(const wchar_t* text) {
    if (!text || !Font) return ClearText();
    Text = text;
    return Measure();
}

iNOTE& DrwImageNote::ClearText() {
    Text.clear();
    Size = {0, 0};
    Measured = true;
    return *this;
}

iNOTE& DrwImageNote::SetTextColor(COLORREF color) {
    TextColor = color;
    return *this;
}

iNOTE& DrwImageNote::MoveBy(int dx, int dy) { return PlaceAt(Shifted(Offset, dx, dy)); }

bool DrwImageNote::ResetOffsets() {
    Offset = Aligned(Start, Start);
    return true;
}

void DrwImageNote::Normalize() {
    const PixelVector origin = CentreOf(Frame);
    PlaceAt(ToPixel(Anchor.x - origin.X, Anchor.y - origin.Y));
}

iNOTE& DrwImageNote::Measure() {
    // An even size puts the centre on a whole pixel.
    const std::optional<SIZE> size = MeasureText(Font.get(), Text);
    Measured = size.has_value();
    const SIZE measured = size.value_or(SIZE{0, 0});
    Size = {PixelSum(measured.cx, measured.cx & 1), PixelSum(measured.cy, measured.cy & 1)};
    return PlaceAt(Offset);
}

iNOTE& DrwImageNote::PlaceAt(POINT offset) {
    const PixelVector origin = CentreOf(Frame);
    Offset = offset;
    Position =
        Shifted(ToPixel(origin.X - Size.cx / 2.0, origin.Y - Size.cy / 2.0), offset.x, offset.y);
    return *this;
}

POINT DrwImageNote::Aligned(Alignment horizontal, Alignment vertical) const {
    const PixelVector frame = ExtentOf(Frame);
    return ToPixel((frame.X - Size.cx) / 2 * static_cast<int>(horizontal),
                   (frame.Y - Size.cy) / 2 * static_cast<int>(vertical));
}

}  // namespace MIRT_image
