#pragma once

#include <windows.h>

/// Stands in for the image that a host shows: a generated grey one, to draw on and to save.
class Image {
public:
    static constexpr RECT Area{0, 0, 1000, 560};

    Image();
    Image(const Image&) = delete;
    ~Image();

    /// From 0 to 255.
    static int BrightnessAt(int x, int y);

    HDC GetContext() const { return Context; }
    void SaveAsPng(const wchar_t* path) const;

private:
    HDC Context;
    HBITMAP Bitmap = nullptr;
    RGBTRIPLE* Pixels = nullptr;
};
