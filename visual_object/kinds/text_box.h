#pragma once

#include "visual_object/elements/caption_text.h"

namespace MIRT_image_impl {

/// A caption on its own.
class OvlVisualObjectTextBox final
    : public OvlVisualObjectImpl<eVISUAL_OBJECT_TEXT, int_to_type_<0>> {
public:
    explicit OvlVisualObjectTextBox(Point position);
};

}  // namespace MIRT_image_impl
