#pragma once

#include "display/gdi.h"

namespace MIRT_image_impl {

/// Null when there is no screen to make it for.
MIRT_image::UniqueFont F_MakeDefaultFont();

/// Null when `font` cannot be read or GDI makes no copy.
MIRT_image::UniqueFont F_CopyFont(HFONT font);

/// A font that cannot be read is the same as no other.
bool F_IsSameFont(HFONT a, HFONT b);

}  // namespace MIRT_image_impl
