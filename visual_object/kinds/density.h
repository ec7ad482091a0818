#pragma once

#include "visual_object/figures/point_and_text.h"

namespace MIRT_image_impl {

/// Marks a point. The host reads the image there and writes the value into the caption.
class OvlVisualObjectDensity final
    : public OvlVisualObjectImpl<eVISUAL_OBJECT_POINT_TEXT, int_to_type_<0>> {
public:
    explicit OvlVisualObjectDensity(const MarkerSetup& setup);

    int I_VObjectWriteText(wchar_t* buffer, double sx, double sy, double ox,
                           double oy) const override;
};

}  // namespace MIRT_image_impl
