#pragma once

#include <doctest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "display/gdi.h"
#include "display/interfaces/display_entity.h"
#include "tests/support/recording_container.h"

inline constexpr COLORREF Red = 0x0000FF;
inline constexpr COLORREF Green = 0x00FF00;
inline constexpr RECT Everywhere{-30000, -30000, 30000, 30000};

/// The GDI call that a shape draws itself with.
struct Drawing {
    std::string Call;  ///< Empty when it draws nothing.
    std::vector<int> Coordinates;
    COLORREF PenColor = 0;
    int PenStyle = 0;
};

/// Has the shape draw itself and watches: in a metafile on Windows, in the stand-in elsewhere.
Drawing DrawingOf(MIRT_image::iDISPLAY_ENTITY& shape);

/// Such as "line 9,19 49,19".
inline std::string Trace(MIRT_image::iDISPLAY_ENTITY& shape) {
    const Drawing drawing = DrawingOf(shape);
    std::ostringstream text;
    text << drawing.Call;
    for (std::size_t i = 0; i < drawing.Coordinates.size(); ++i) {
        text << (i % 2 == 0 ? ' ' : ',') << drawing.Coordinates[i];
    }
    return text.str();
}

inline std::string Trace(const RecordingContainer& container, std::size_t index) {
    return Trace(*container.Entities.at(index));
}

inline MIRT_image::UniqueFont MakeTestFont(const std::string& face = "Arial", int height = 16) {
    LOGFONTA font{};
    font.lfHeight = height;
    face.copy(font.lfFaceName, sizeof font.lfFaceName - 1);
    return MIRT_image::MakeFont(font);
}

/// A handle whose object is gone.
template <class Owner>
auto Stale(Owner owner) {
    auto* handle = owner.release();
    MIRT_image::GdiObjectDeleter()(handle);
    return handle;
}

template <>
struct doctest::StringMaker<std::wstring> {
    static String convert(const std::wstring& text) {
        return std::string(text.begin(), text.end()).c_str();
    }
};

template <class Value, std::size_t N>
struct doctest::StringMaker<std::array<Value, N>> {
    static String convert(const std::array<Value, N>& values) {
        std::ostringstream text;
        for (const Value& value : values) text << value << ' ';
        return text.str().c_str();
    }
};
