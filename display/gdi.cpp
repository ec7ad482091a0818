#include "display/gdi.h"

namespace MIRT_image {

ScopedClip::ScopedClip(HDC dc, const RECT& rect) : Dc(dc), Region(CreateRectRgnIndirect(&rect)) {
    if (Region) SelectClipRgn(Dc, Region.get());
}

ScopedClip::~ScopedClip() {
    if (Region) SelectClipRgn(Dc, nullptr);
}

UniqueBrush MakeBrush(UINT style, COLORREF color) {
    const LOGBRUSH brush{style, color, 0};
    return UniqueBrush(CreateBrushIndirect(&brush));
}

std::optional<SIZE> MeasureText(HFONT font, std::wstring_view text) {
    const ScreenDC screen = BorrowScreenDC();
    if (!screen) return std::nullopt;
    const ScopedSelection selection(screen.get(), font);
    RECT rect{};
    DrawTextW(screen.get(), text.data(), static_cast<int>(text.size()), &rect, DT_CALCRECT);
    return SIZE{rect.right, rect.bottom};
}

}  // namespace MIRT_image
