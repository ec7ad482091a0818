#pragma once

#include <cwchar>
#include <string>
#include <utility>

#include "com/interfaces/client_ratio.h"

/// Tells the library that a pixel is half a millimetre, and how to word the value.
class PixelScale final : public MIRT_image::iCLIENT_RATIO {
public:
    explicit PixelScale(std::wstring format) : Format(std::move(format)) {}

    bool __cdecl GetRatio(double* rx, double* ry, int* length, wchar_t* buffer) override {
        *rx = 0.5;
        *ry = 0.5;
        *length = static_cast<int>(Format.size());
        if (buffer) std::wmemcpy(buffer, Format.c_str(), Format.size() + 1);
        return true;
    }

private:
    std::wstring Format;
};
