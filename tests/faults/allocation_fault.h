#pragma once

#include "tests/support/fault.h"

/// Strikes operator new.
inline constinit Fault AllocationFault;
