#pragma once

#include "display/interlocked_count.h"

namespace MIRT_image_com_impl {

using MIRT_image::InterlockedCount;

// The library may be unloaded while both are zero, and no display entity is alive.
inline constinit InterlockedCount LiveObjects{0};
inline constinit InterlockedCount ServerLocks{0};

}  // namespace MIRT_image_com_impl
