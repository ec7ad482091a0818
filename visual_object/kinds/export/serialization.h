#pragma once

#include <span>
#include <string>
#include <string_view>

namespace MIRT_image_impl {

/// A point in the coordinates that the host asked for.
struct ExportPoint {
    double X;
    double Y;
};

/// A caption and its centre. The text is null when the caption is empty.
struct ExportCaption {
    const wchar_t* Text;
    ExportPoint Position;
};

/// One call of WriteText: maps the points, and hands the finished text over.
struct ExportRequest {
    wchar_t* Buffer;
    double ScaleX;
    double ScaleY;
    double OffsetX;
    double OffsetY;

    ExportPoint Map(const auto& point) const {
        return {point.X * ScaleX + OffsetX, point.Y * ScaleY + OffsetY};
    }

    /// Copies `text` with its null, unless it is empty or there is no buffer; answers its length.
    int Answer(const std::wstring& text) const;
};

/// The writers of the export text. Stored files and their readers rely on every character of it:
/// nothing is escaped, and numbers have six significant digits whatever the locale.
class DrwVisualObjectSerialization {
public:
    /// Nothing for an empty caption.
    static std::wstring WriteTextBox(const ExportCaption& caption);
    static std::wstring WriteNotes(std::wstring_view text);

    /// Nothing for an empty caption.
    static std::wstring WriteDensity(ExportPoint point, const ExportCaption& caption);
    static std::wstring WriteCallOut(ExportPoint point, const ExportCaption& caption);
    static std::wstring WriteDistance(ExportPoint end1, ExportPoint end2,
                                      const ExportCaption& caption);
    static std::wstring WriteEllipse(ExportPoint leftTop, ExportPoint rightBottom,
                                     const ExportCaption& caption);
    static std::wstring WriteRectangle(ExportPoint leftTop, ExportPoint rightBottom,
                                       const ExportCaption& caption);
    static std::wstring WriteAngle(ExportPoint end1, ExportPoint vertex, ExportPoint end2,
                                   const ExportCaption& caption);
    static std::wstring WriteAngleBetweenLines(ExportPoint from1, ExportPoint to1,
                                               ExportPoint from2, ExportPoint to2,
                                               const ExportCaption& caption);
    static std::wstring WriteArrow(ExportPoint tail, ExportPoint tip);
    static std::wstring WritePolygon(std::span<const ExportPoint> vertices,
                                     const ExportCaption& caption);
};

}  // namespace MIRT_image_impl
