/*
 * Carries a host's 24-bit pixels into a GDI bitmap and back, checking the host's pages before each
 * copy. The order is to construct, test the canvas, CopyFrom, draw, then CopyTo. A constructor
 * that stops early leaves Size at zero, which makes both copies answer false.
 */
#include "display/buffer_canvas.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace MIRT_image {
namespace {

constexpr DWORD WritablePages =
    PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD ReadablePages = WritablePages | PAGE_READONLY | PAGE_EXECUTE_READ;

// This compiler cannot catch an access violation, so the pages are looked at beforehand.
bool IsAccessible(const void* buffer, std::size_t size, DWORD protections) {
    if (!buffer || size == 0) return false;
    const auto* next = static_cast<const char*>(buffer);
    for (;;) {
        MEMORY_BASIC_INFORMATION pages{};
        if (VirtualQuery(next, &pages, sizeof pages) == 0 || pages.State != MEM_COMMIT ||
            !(pages.Protect & protections) || (pages.Protect & PAGE_GUARD)) {
            return false;
        }
        // A region of 8192 bytes entered 1000 bytes in has 7192 left, so a buffer of 10000 goes on
        // with 2808 in the next region.
        const auto skipped =
            static_cast<std::size_t>(next - static_cast<const char*>(pages.BaseAddress));
        const std::size_t available = pages.RegionSize - skipped;
        if (available >= size) return true;
        next += available;
        size -= available;
    }
}

}  // namespace

BufferCanvas::BufferCanvas(int width, int height) {
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const std::int64_t stride = (3 * std::int64_t{width} + 3) / 4 * 4;
    const std::int64_t rows = std::abs(std::int64_t{height});
    // Dividing INT_MAX keeps the size test itself from overflowing; the zero test before it guards
    // the division.
    if (width <= 0 || rows == 0 || stride > INT_MAX / rows) return;

    Screen = BorrowScreenDC();
    Context.reset(CreateCompatibleDC(Screen.get()));
    if (!Context) return;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    Bitmap.reset(CreateDIBSection(Screen.get(), &info, DIB_RGB_COLORS, &Bits, nullptr, 0));
    if (!Bitmap) return;

    Selection.emplace(Context.get(), Bitmap.get());
    // With a negative height Size stays zero, so drawing works but copying is refused.
    if (height > 0) Size = static_cast<std::size_t>(stride * rows);
}

bool BufferCanvas::CopyFrom(const void* buffer) const {
    if (!IsAccessible(buffer, Size, ReadablePages)) return false;
    std::memcpy(Bits, buffer, Size);
    return true;
}

bool BufferCanvas::CopyTo(void* buffer) const {
    if (!IsAccessible(buffer, Size, WritablePages)) return false;
    // GDI batches its drawing, so pending calls must reach the bitmap before its bits are read
    // directly.
    GdiFlush();
    std::memcpy(buffer, Bits, Size);
    return true;
}

}  // namespace MIRT_image
