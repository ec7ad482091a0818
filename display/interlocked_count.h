#pragma once

#include <windows.h>

namespace MIRT_image {

/// A count that any thread may change and read.
class InterlockedCount {
public:
    constexpr explicit InterlockedCount(LONG initial) : Value(initial) {}

    /// Both answer the new count.
    LONG Increment() { return InterlockedExchangeAdd(&Value, 1) + 1; }
    LONG Decrement() { return InterlockedExchangeAdd(&Value, -1) - 1; }

    /// Adds nothing, so that the read is as atomic as the changes.
    bool IsZero() { return InterlockedExchangeAdd(&Value, 0) == 0; }

private:
    LONG Value;
};

}  // namespace MIRT_image
