#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

// Owners for everything that is made in, borrowed from or changed in GDI.

namespace MIRT_image {

inline constexpr COLORREF Black = 0x000000;
inline constexpr COLORREF White = 0xFFFFFF;

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct MemoryDCDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct ScreenDCReleaser {
    void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};

template <class Handle, class Deleter = GdiObjectDeleter>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

using UniquePen = UniqueHandle<HPEN>;
using UniqueBrush = UniqueHandle<HBRUSH>;
using UniqueFont = UniqueHandle<HFONT>;
using UniqueRegion = UniqueHandle<HRGN>;
using UniqueBitmap = UniqueHandle<HBITMAP>;
using MemoryDC = UniqueHandle<HDC, MemoryDCDeleter>;
using ScreenDC = UniqueHandle<HDC, ScreenDCReleaser>;

/// A font that more than one owner may keep alive; made from a UniqueFont.
using SharedFont = std::shared_ptr<std::remove_pointer_t<HFONT>>;

/// Changes one setting of a device context until the end of the scope. `Set` is a GDI call that
/// answers the value it replaced.
template <class Value, class Set>
class ScopedSetting {
public:
    ScopedSetting(HDC dc, Value value) : Dc(dc), Previous(Set()(dc, value)) {}
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;
    ~ScopedSetting() { Set()(Dc, Previous); }

private:
    HDC Dc;
    Value Previous;
};

// The address of an imported function is no constant, so the calls are wrapped in types.
struct SelectObjectCall {
    /// Selecting no object changes nothing, and so restores nothing either.
    HGDIOBJ operator()(HDC dc, HGDIOBJ object) const {
        return object ? SelectObject(dc, object) : nullptr;
    }
};
struct SetBkModeCall {
    int operator()(HDC dc, int mode) const { return SetBkMode(dc, mode); }
};
struct SetBkColorCall {
    COLORREF operator()(HDC dc, COLORREF color) const { return SetBkColor(dc, color); }
};
struct SetTextColorCall {
    COLORREF operator()(HDC dc, COLORREF color) const { return SetTextColor(dc, color); }
};

using ScopedSelection = ScopedSetting<HGDIOBJ, SelectObjectCall>;
using ScopedBkMode = ScopedSetting<int, SetBkModeCall>;
using ScopedBkColor = ScopedSetting<COLORREF, SetBkColorCall>;
using ScopedTextColor = ScopedSetting<COLORREF, SetTextColorCall>;

/// Fills the gaps of dotted lines and the cells of text with a colour until the end of the scope.
class ScopedOpaqueBackground {
public:
    ScopedOpaqueBackground(HDC dc, COLORREF color) : Color(dc, color), Mode(dc, OPAQUE) {}

private:
    ScopedBkColor Color;
    ScopedBkMode Mode;
};

/// Clips to a rectangle until the end of the scope, and then leaves no clip region at all.
class ScopedClip {
public:
    ScopedClip(HDC dc, const RECT& rect);
    ~ScopedClip();

    /// False when no region could be made; the device context is then untouched.
    explicit operator bool() const { return Region != nullptr; }

private:
    HDC Dc;
    UniqueRegion Region;
};

inline ScreenDC BorrowScreenDC() { return ScreenDC(GetDC(nullptr)); }

/// Every pen of the library is one pixel wide.
inline UniquePen MakePen(int style, COLORREF color) {
    return UniquePen(CreatePen(style, 1, color));
}

inline UniquePen MakePen(const LOGPEN& pen) { return UniquePen(CreatePenIndirect(&pen)); }
inline UniqueFont MakeFont(const LOGFONTA& font) { return UniqueFont(CreateFontIndirectA(&font)); }
UniqueBrush MakeBrush(UINT style, COLORREF color);

/// The LOGPEN or LOGFONTA of an object; none for a null or stale handle.
template <class Description>
std::optional<Description> Describe(HGDIOBJ object) {
    Description description{};
    if (GetObjectA(object, sizeof description, &description) == 0) return std::nullopt;
    return description;
}

/// The size of `text` on the screen, all of its lines together. A null font means the screen's own.
/// None when the screen lends no device context.
std::optional<SIZE> MeasureText(HFONT font, std::wstring_view text);

}  // namespace MIRT_image
