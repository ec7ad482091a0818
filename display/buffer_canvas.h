#pragma once

#include <cstddef>
#include <optional>

#include "display/gdi.h"

namespace MIRT_image {

/// A black 24-bit bitmap with a device context to draw on, laid out like the host's pixel buffers.
class BufferCanvas {
public:
    BufferCanvas(int width, int height);

    /// False when GDI could not make the bitmap or its device context.
    explicit operator bool() const { return Selection.has_value(); }
    HDC GetContext() const { return Context.get(); }

    /// Both answer false, having copied nothing, when the host's pages do not allow the access or
    /// the height is negative. A buffer that is merely too short cannot be told from a good one.
    bool CopyFrom(const void* buffer) const;
    bool CopyTo(void* buffer) const;

private:
    ScreenDC Screen;
    UniqueBitmap Bitmap;
    MemoryDC Context;
    std::optional<ScopedSelection> Selection;
    void* Bits = nullptr;
    std::size_t Size = 0;
};

}  // namespace MIRT_image
