#pragma once

#include "tests/support/fault.h"

/// Strikes operator new on the thread that arms it.
inline constinit thread_local Fault AllocationFault;
