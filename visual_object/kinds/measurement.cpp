#include "visual_object/kinds/measurement.h"

#include <algorithm>
#include <array>
#include <cwchar>

namespace MIRT_image_impl {
namespace {

constexpr int LongestText = 255;

/// Takes the leading characters that are in `set` off `text`, at most `limit` of them.
std::wstring_view Take(std::wstring_view& text, std::wstring_view set,
                       std::size_t limit = std::wstring_view::npos) {
    const std::wstring_view taken = text.substr(0, std::min(text.find_first_not_of(set), limit));
    text.remove_prefix(taken.size());
    return taken;
}

/// Takes a width or a precision. Beyond the cap, which exceeds the digits of any double, a larger
/// one makes no difference that fits a caption; it would only keep printf busy.
int TakeNumber(std::wstring_view& text) {
    constexpr int cap = 1024;
    int number = 0;
    for (const wchar_t digit : Take(text, L"0123456789")) {
        number = std::min(number * 10 + (digit - L'0'), cap);
    }
    return number;
}

/// Takes the conversion that follows a '%' and prints `value` with it. printf sees only a format
/// that is put together here, from pieces that have been recognised.
std::optional<std::wstring> TakeConversion(std::wstring_view& format, double value) {
    std::wstring conversion = L"%";
    conversion += Take(format, L"-+ #0");
    const int width = TakeNumber(format);
    if (width > 0) conversion += std::to_wstring(width);
    if (!Take(format, L".", 1).empty()) conversion += L'.' + std::to_wstring(TakeNumber(format));
    Take(format, L"l", 1);
    const std::wstring_view type = Take(format, L"fFeEgGaA", 1);
    if (type.empty()) return std::nullopt;
    conversion += type;

    std::array<wchar_t, LongestText + 1> buffer{};
    const int length = std::swprintf(buffer.data(), buffer.size(), conversion.c_str(), value);
    if (length < 0 || length > LongestText) return std::nullopt;
    return buffer.data();
}

}  // namespace

std::optional<std::wstring> FormatMeasurement(std::wstring_view format, double value) {
    std::wstring text;
    bool converted = false;
    while (!format.empty() && text.size() <= LongestText) {
        const wchar_t character = format.front();
        format.remove_prefix(1);
        if (character != L'%' || !Take(format, L"%", 1).empty()) {
            text += character;
            continue;
        }
        const auto number = TakeConversion(format, value);
        if (!number || std::exchange(converted, true)) return std::nullopt;
        text += *number;
    }
    if (text.size() > LongestText) return std::nullopt;
    return text;
}

std::wstring FormatDegrees(double degrees) {
    return FormatMeasurement(L"%.0f\u00B0", degrees).value();
}

}  // namespace MIRT_image_impl
