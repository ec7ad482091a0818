#pragma once

#include <windows.h>

namespace MIRT_image_com_impl {

class InterlockedCount {
public:
    constexpr explicit InterlockedCount(LONG initial) : Value(initial) {}

    /// Both answer the new count.
    LONG Increment() { return InterlockedExchangeAdd(&Value, 1) + 1; }
    LONG Decrement() { return InterlockedExchangeAdd(&Value, -1) - 1; }
    bool IsZero() const { return Value == 0; }

private:
    LONG Value;
};

// The library may be unloaded while both are zero.
inline constinit InterlockedCount LiveObjects{0};
inline constinit InterlockedCount ServerLocks{0};

}  // namespace MIRT_image_com_impl
