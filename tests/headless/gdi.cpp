/*
 * Implements the GDI calls in memory, so that drawing code can run and be checked without a
 * display. All handles live in one table under one lock: creation adds an entry, unless GdiFault
 * strikes, and deletion erases it. Drawing calls paint nothing but append a Stroke with its
 * coordinates and current pen to the device context, where StrokesOn reads them. Misuse, such as a
 * stale handle or a context given back unrestored, ends the process through Abort.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "tests/headless/headless.h"

namespace headless {
namespace {

// The order carries meaning. The types before Region can be selected and index the Selected and
// Stock arrays, those up to Region go to DeleteObject, and those from ScreenContext on are device
// contexts.
enum Type { Pen, Brush, Font, Bitmap, Region, ScreenContext, MemoryContext };

/// Every character is this large, in every font, but for its width: a font with a height is one
/// wider for every 16 of it, up to 16 wider, so that a change of font can be told from its box.
constexpr int CharWidth = 7;
constexpr int LineHeight = 15;
// In bytes, 4194304. CreateDIBSection fails beyond it, so absurd sizes do not use up the memory.
constexpr std::int64_t LargestBitmap = 1 << 22;

struct Object {
    explicit Object(Type type) : Is(type) {}

    Type Is;
    bool Stock = false;
    // How many contexts have it selected. A stock object may fall below zero, because new contexts
    // start with it uncounted; only objects that can be deleted have their count checked.
    int Selections = 0;
    std::vector<BYTE> Data;  ///< The description of a pen or font, or the bits of a bitmap.

    // Of a device context.
    std::array<HGDIOBJ, Region> Selected{};
    // These defaults are also what DeleteContext compares with, so the two places must agree.
    int BkMode = OPAQUE;
    COLORREF BkColor = 0xFFFFFF;
    COLORREF TextColor = 0;
    POINT Position{};
    std::vector<Stroke> Strokes;
};

// Sets up one stock object for each selectable type. Their data is all zero, so a stock font
// reports a height of 0 and gets the basic character width.
struct Table {
    Table() {
        for (const Type type : {Pen, Brush, Font, Bitmap}) {
            Stock[type] = Add(type, sizeof(LOGFONTA));
            Objects.at(Stock[type]).Stock = true;
        }
    }

    /// Handles are never reused, so a stale one is always recognised.
    HGDIOBJ Add(Type type, std::size_t size) {
        // Counts up from 1, so null is never a valid handle.
        auto* handle = reinterpret_cast<HGDIOBJ>(++LastHandle);  // NOLINT(*-no-int-to-ptr)
        Objects.emplace(handle, type).first->second.Data.resize(size);
        return handle;
    }

    std::unordered_map<HGDIOBJ, Object> Objects;
    std::array<HGDIOBJ, Region> Stock{};
    std::uintptr_t LastHandle = 0;
} Handles;

/// The table serves every thread, as Windows's does: each call holds this while it looks at it.
std::recursive_mutex TableUse;

// Recursive because locked functions call each other: Record, for one, calls GetObjectA, which
// locks again.
[[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(TableUse); }

// The caller must hold the lock. The reference stays good while other handles are added, as the
// map does not move its elements, but not past the erasure of this one.
Object& Find(HGDIOBJ handle) {
    const auto found = Handles.Objects.find(handle);
    if (found == Handles.Objects.end()) Abort("a null or stale handle was used");
    return found->second;
}

// The one way to make a handle that a caller has to give back, so each call counts once for
// GdiFault. Without a description the data is size zero bytes, as for a bitmap's pixels.
template <class Handle>
Handle Create(Type type, const void* description = nullptr, std::size_t size = 0) {
    const auto lock = Lock();
    if (GdiFault.Strikes()) return nullptr;
    // From here on faults are paused, so the table's own bookkeeping is not made to fail in place
    // of the code under test.
    const Fault::Pause pause;
    HGDIOBJ handle = Handles.Add(type, size);
    if (description) std::memcpy(Find(handle).Data.data(), description, size);
    if (type >= ScreenContext) Find(handle).Selected = Handles.Stock;
    return static_cast<Handle>(handle);
}

BOOL DeleteContext(HDC dc, Type type) {
    const auto lock = Lock();
    const Object& context = Find(dc);
    if (context.Is != type) Abort("a device context was given back by the wrong call");
    // Whoever borrows a context has to select the old objects again and reset mode and colours
    // before returning it. Checking this here catches a forgotten restore at once.
    if (context.Selected != Handles.Stock || context.BkMode != OPAQUE ||
        context.BkColor != 0xFFFFFF || context.TextColor != 0) {
        Abort("a device context was not restored");
    }
    Handles.Objects.erase(dc);
    return TRUE;
}

BOOL Record(HDC dc, const char* call, std::initializer_list<int> coordinates) {
    const auto lock = Lock();
    const Fault::Pause pause;
    Stroke stroke{call, coordinates, {}};
    // Copies the pen's description instead of keeping its handle, since the pen may be deleted
    // before the strokes are read.
    GetObjectA(Find(dc).Selected[Pen], sizeof stroke.Pen, &stroke.Pen);
    Find(dc).Strokes.push_back(stroke);
    return TRUE;
}

BOOL Record(HDC dc, const char* call, const POINT* points, int count) {
    const auto lock = Lock();
    // Fewer than two points make no line: nothing is recorded, and the caller gets FALSE.
    if (count < 2) return FALSE;
    const Fault::Pause pause;
    // Records an empty stroke with the other overload, then fills it in with the points laid flat:
    // (1, 2), (3, 4) becomes 1, 2, 3, 4.
    Record(dc, call, {});
    std::vector<int>& coordinates = Find(dc).Strokes.back().Coordinates;
    for (const POINT& point : std::span(points, count)) {
        coordinates.insert(coordinates.end(), {point.x, point.y});
    }
    return TRUE;
}

int CharWidthOf(HFONT font) {
    LOGFONTA description{};
    GetObjectA(font, sizeof description, &description);
    // Widened first, because the smallest 32-bit height has no positive counterpart. A height of
    // -40 gives 7 + 40 / 16 = 9, and from 256 on the width stays at 23.
    const std::int64_t height = std::abs(std::int64_t{description.lfHeight});
    return CharWidth + static_cast<int>(std::min<std::int64_t>(height, 256) / 16);
}

}  // namespace

std::size_t LiveHandles() {
    const auto lock = Lock();
    // Leaves out the stock objects, so 0 means that everything created was given back.
    return Handles.Objects.size() - Handles.Stock.size();
}

// The reference points into the context and outlives the lock, so it must not be used after the
// context is deleted.
const std::vector<Stroke>& StrokesOn(HDC dc) {
    const auto lock = Lock();
    return Find(dc).Strokes;
}

void Abort(const char* reason) {
    std::fprintf(stderr, "Aborted: %s\n", reason);
    std::abort();
}

}  // namespace headless

using namespace headless;

HPEN CreatePen(int style, int width, COLORREF color) {
    const LOGPEN pen{static_cast<UINT>(style), {width, 0}, color};
    return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen) { return Create<HPEN>(Pen, pen, sizeof *pen); }
// Keeps no description, so GetObjectA copies 0 bytes for a brush.
HBRUSH CreateBrushIndirect(const LOGBRUSH*) { return Create<HBRUSH>(Brush); }
HFONT CreateFontIndirectA(const LOGFONTA* font) { return Create<HFONT>(Font, font, sizeof *font); }
HRGN CreateRectRgnIndirect(const RECT* rect) { return Create<HRGN>(Region, rect, sizeof *rect); }
HRGN CreateEllipticRgnIndirect(const RECT* rect) { return CreateRectRgnIndirect(rect); }
HRGN CreatePolygonRgn(const POINT*, int, int) { return Create<HRGN>(Region); }

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD) {
    const auto lock = Lock();
    // Three bytes a pixel, with rows padded to a multiple of 4: a width of 5 takes 15 bytes and is
    // stored as 16.
    const std::int64_t stride = (std::int64_t{info->bmiHeader.biWidth} * 3 + 3) / 4 * 4;
    // A negative height, which in Windows means rows from the top down, takes as much room. A zero
    // height or a width of zero or less ends in the refusal below, before GdiFault has counted a
    // call.
    const std::int64_t size = stride * std::abs(std::int64_t{info->bmiHeader.biHeight});
    if (size <= 0 || size > LargestBitmap) return nullptr;
    auto* bitmap = Create<HBITMAP>(Bitmap, nullptr, size);
    // Points straight into the table's vector, which is not resized again, so the pixels last
    // until the bitmap is deleted.
    if (bitmap) *bits = Find(bitmap).Data.data();
    return bitmap;
}

int GetObjectA(HGDIOBJ object, int size, void* description) {
    const auto lock = Lock();
    // Hosts do pass stale handles, and Windows merely fails to describe them.
    if (!Handles.Objects.contains(object)) return 0;
    const std::vector<BYTE>& data = Find(object).Data;
    // Copies no more than both sides have room for, and returns that number, so a short answer
    // tells the caller that the description is incomplete.
    const int copied = std::min(size, static_cast<int>(data.size()));
    std::copy_n(data.begin(), copied, static_cast<BYTE*>(description));
    return copied;
}

BOOL DeleteObject(HGDIOBJ object) {
    const auto lock = Lock();
    // A second deletion ends here, as the handle is no longer in the table.
    const Object& found = Find(object);
    if (found.Stock || found.Is > Region) Abort("DeleteObject was given what it cannot delete");
    if (found.Selections > 0) Abort("an object was deleted while it was selected");
    Handles.Objects.erase(object);
    return TRUE;
}

HDC GetDC(HWND) { return Create<HDC>(ScreenContext); }
int ReleaseDC(HWND, HDC dc) { return DeleteContext(dc, ScreenContext); }
HDC CreateCompatibleDC(HDC) { return Create<HDC>(MemoryContext); }
BOOL DeleteDC(HDC dc) { return DeleteContext(dc, MemoryContext); }

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    const auto lock = Lock();
    Object& selected = Find(object);
    // The object's type picks the slot. A region or a context has none, and at() then throws.
    HGDIOBJ previous = std::exchange(Find(dc).Selected.at(selected.Is), object);
    // Counting up before counting down leaves the number unchanged when an object replaces itself.
    ++selected.Selections;
    --Find(previous).Selections;
    return previous;
}

int SelectClipRgn(HDC dc, HRGN region) {
    const auto lock = Lock();
    // Both handles are only checked for being alive. A null region is allowed, as it removes the
    // clipping.
    Find(dc);
    if (region) Find(region);
    return 1;
}

int SetBkMode(HDC dc, int mode) {
    const auto lock = Lock();
    return std::exchange(Find(dc).BkMode, mode);
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    const auto lock = Lock();
    return std::exchange(Find(dc).BkColor, color);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    const auto lock = Lock();
    return std::exchange(Find(dc).TextColor, color);
}

BOOL MoveToEx(HDC dc, int x, int y, POINT*) {
    const auto lock = Lock();
    Find(dc).Position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    const auto lock = Lock();
    // Moves the position to the end of the line as well, so successive calls join up.
    const POINT from = std::exchange(Find(dc).Position, {x, y});
    return Record(dc, "line", {from.x, from.y, x, y});
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return Record(dc, "rectangle", {left, top, right, bottom});
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return Record(dc, "ellipse", {left, top, right, bottom});
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) {
    return Record(dc, "arc", {left, top, right, bottom, x1, y1, x2, y2});
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    return Record(dc, "polyline", points, count);
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    return Record(dc, "polygon", points, count);
}

int DrawTextW(HDC dc, const wchar_t* text, int length, RECT* rect, UINT format) {
    const auto lock = Lock();
    const int charWidth = CharWidthOf(static_cast<HFONT>(Find(dc).Selected[Font]));
    int lines = 1;
    int widest = 0;
    int column = 0;
    // Length must be the real number of characters, since the view is built from it. For "ab\ncde"
    // this finds 2 lines and a widest of 3, which the stock font makes 21 by 30. An empty text
    // still counts as one line.
    for (const wchar_t character : std::wstring_view(text, length)) {
        column = character == L'\n' ? 0 : column + 1;
        if (character == L'\n') ++lines;
        widest = std::max(widest, column);
    }
    // Only measuring changes the rectangle, and only its right and bottom. Text drawn for real
    // leaves no stroke, so it does not show in StrokesOn.
    if (format & DT_CALCRECT) {
        ++Measurements;
        rect->right = rect->left + widest * charWidth;
        rect->bottom = rect->top + lines * LineHeight;
    }
    return lines * LineHeight;
}

BOOL GdiFlush() { return TRUE; }
