/*
 * Constructs a standalone caption by passing its position to the base.
 */
#include "visual_object/kinds/text_box.h"

namespace MIRT_image_impl {

OvlVisualObjectTextBox::OvlVisualObjectTextBox(Point position) : OvlVisualObjectImpl(position) {}

}  // namespace MIRT_image_impl
