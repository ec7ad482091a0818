#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "visual_object/core/geometry.h"
#include "visual_object/core/ratio.h"

namespace MIRT_image_impl {

/// Prints `value` with a format that comes from the host. None when the format holds anything but
/// literal text, "%%" and one conversion of a double, or when the result exceeds 255 characters.
std::optional<std::wstring> FormatMeasurement(std::wstring_view format, double value);

/// Such as "90°".
std::wstring FormatDegrees(double degrees);

/// The angle of a slope, between -90 and 90.
inline double SlopeInDegrees(double slope) { return std::atan(slope) * 90.0 * 0.6366197723675814; }

/// Makes the caption of `Base` show a measurement. Whenever the host does not answer, the caption
/// stays as it was and the answer is false.
template <class Base>
class OvlVisualObjectMeasuringBasis : public Base {
protected:
    template <class Setup>
    OvlVisualObjectMeasuringBasis(RatioAdapter ratio, const Setup& setup)
        : Base(setup), Ratio(std::move(ratio)) {}

    /// Shows `valueAt(scales)` in the host's format. The host gets to see the `extents`.
    bool F_ShowValue(Point extents, auto valueAt) {
        return F_Measure(extents, [&](Point scales, const std::wstring& format) {
            return FormatMeasurement(format, valueAt(scales));
        });
    }

    /// Shows `textAt(scales)`, for the kinds that word their captions themselves.
    bool F_ShowText(auto textAt) {
        return F_Measure({0.0, 0.0},
                         [&](Point scales, const std::wstring&) { return textAt(scales); });
    }

private:
    bool F_Measure(Point extents, auto textOf) {
        Point scales = extents;
        std::wstring format;
        if (!Ratio->GetRatio(scales.X, scales.Y, format)) return false;
        const std::optional<std::wstring> text = textOf(scales, format);
        return text && this->F_SetText(text->c_str());
    }

    const RatioAdapter Ratio;
};

}  // namespace MIRT_image_impl
