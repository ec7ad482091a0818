/*
 * Builds the indented export text of the figures from small string helpers. Each helper returns
 * whole lines that end in a newline, so larger elements are made by plain concatenation. The
 * nesting level is passed by hand: figures sit at 1, their points and text box at 2, and notes
 * deeper. ExportRequest::Answer then hands the finished string to the caller.
 */
#include "visual_object/kinds/export/serialization.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace MIRT_image_impl {
namespace {

/// As "%g" writes it in the classic locale.
std::wstring Number(double value) {
    // Six significant digits with sign, point and exponent fit easily in 32 characters. to_chars
    // writes no terminator, so the returned end pointer bounds the string. For example, 1234567
    // becomes 1.23457e+06.
    std::array<char, 32> digits{};
    char* const first = digits.data();
    return {first,
            std::to_chars(first, first + digits.size(), value, std::chars_format::general, 6).ptr};
}

std::wstring Line(std::size_t level, const std::wstring& text) {
    return std::wstring(level, L'\t') + text + L'\n';
}

// The content must already be indented and end in a newline, or be empty; otherwise the closing
// tag would land on the content's last line.
std::wstring Element(std::size_t level, const std::wstring& name, const std::wstring& content) {
    return Line(level, L"<" + name + L">") + content + Line(level, L"</" + name + L">");
}

// The space before each equals sign is part of the stored format.
std::wstring PointLine(std::size_t level, ExportPoint point, const std::wstring& name = L"Point") {
    return Line(level, L"<" + name + L" x =\"" + Number(point.X) + L"\" y =\"" + Number(point.Y) +
                           L"\" />");
}

// Points go one level below the list, so callers pass the level of the list itself.
std::wstring PointList(std::size_t level, std::span<const ExportPoint> points) {
    std::wstring lines;
    for (const ExportPoint& point : points) lines += PointLine(level + 1, point);
    return Element(level, L"Points", lines);
}

std::wstring Corners(ExportPoint leftTop, ExportPoint rightBottom) {
    return PointLine(2, leftTop, L"LeftTopPoint") + PointLine(2, rightBottom, L"BottomRightPoint");
}

// The figure text must be written for level 2, since the enclosing element is fixed at level 1. A
// caption without text adds nothing, which leaves the figure alone in the element.
std::wstring Object(const wchar_t* name, const std::wstring& figure, const ExportCaption& caption) {
    return Element(1, name, figure + DrwVisualObjectSerialization::WriteTextBox(caption));
}

}  // namespace

// The length leaves out the terminator, so a caller that asks first with a null Buffer needs room
// for one character more. Empty text leaves the buffer untouched, without even a terminator, and
// only the 0 tells the caller so.
int ExportRequest::Answer(const std::wstring& text) const {
    if (Buffer && !text.empty()) std::copy_n(text.c_str(), text.size() + 1, Buffer);
    return static_cast<int>(text.size());
}

std::wstring DrwVisualObjectSerialization::WriteTextBox(const ExportCaption& caption) {
    if (!caption.Text) return {};
    return Element(2, L"TextBox", PointLine(3, caption.Position) + WriteNotes(caption.Text));
}

// Writes one Note per line of text. "a\n\nb" gives three notes, the middle one empty, while a
// newline at the very end adds none. Empty text still gives an empty Notes element.
std::wstring DrwVisualObjectSerialization::WriteNotes(std::wstring_view text) {
    std::wstring notes;
    while (!text.empty()) {
        const std::wstring line(text.substr(0, text.find(L'\n')));
        notes += Line(4, L"<Note text=\"" + line + L"\" />");
        // Skips the newline as well. The last line may have none, and the minimum then keeps the
        // prefix within the text.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return Element(3, L"Notes", notes);
}

// Unlike the other figures, a density without a caption is dropped whole, and Answer then returns
// 0.
std::wstring DrwVisualObjectSerialization::WriteDensity(ExportPoint point,
                                                        const ExportCaption& caption) {
    return caption.Text ? Object(L"Density", PointLine(2, point), caption) : std::wstring();
}

std::wstring DrwVisualObjectSerialization::WriteCallOut(ExportPoint point,
                                                        const ExportCaption& caption) {
    return Object(L"CallOut", PointLine(2, point), caption);
}

std::wstring DrwVisualObjectSerialization::WriteDistance(ExportPoint end1, ExportPoint end2,
                                                         const ExportCaption& caption) {
    return Object(L"Distance", PointList(2, std::array{end1, end2}), caption);
}

std::wstring DrwVisualObjectSerialization::WriteEllipse(ExportPoint leftTop,
                                                        ExportPoint rightBottom,
                                                        const ExportCaption& caption) {
    return Object(L"Ellipse", Corners(leftTop, rightBottom), caption);
}

std::wstring DrwVisualObjectSerialization::WriteRectangle(ExportPoint leftTop,
                                                          ExportPoint rightBottom,
                                                          const ExportCaption& caption) {
    return Object(L"Rectangle", Corners(leftTop, rightBottom), caption);
}

std::wstring DrwVisualObjectSerialization::WriteAngle(ExportPoint end1, ExportPoint vertex,
                                                      ExportPoint end2,
                                                      const ExportCaption& caption) {
    return Object(L"Angle", PointList(2, std::array{end1, vertex, end2}), caption);
}

// Each line gets its own Points list at level 3, because both are wrapped in a Lines element at
// level 2.
std::wstring DrwVisualObjectSerialization::WriteAngleBetweenLines(ExportPoint from1,
                                                                  ExportPoint to1,
                                                                  ExportPoint from2,
                                                                  ExportPoint to2,
                                                                  const ExportCaption& caption) {
    const std::wstring lines =
        PointList(3, std::array{from1, to1}) + PointList(3, std::array{from2, to2});
    return Object(L"AngleBetweenLines", Element(2, L"Lines", lines), caption);
}

// An arrow takes no caption, so it bypasses Object and never has a TextBox.
std::wstring DrwVisualObjectSerialization::WriteArrow(ExportPoint tail, ExportPoint tip) {
    return Element(1, L"Arrow", PointList(2, std::array{tail, tip}));
}

std::wstring DrwVisualObjectSerialization::WritePolygon(std::span<const ExportPoint> vertices,
                                                        const ExportCaption& caption) {
    return Object(L"Polygon", PointList(2, vertices), caption);
}

}  // namespace MIRT_image_impl
