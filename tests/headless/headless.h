#pragma once

#include <windows.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "tests/support/fault.h"

// The controls of the stand-in for Windows. It draws nothing, and it aborts when a handle is used
// after its deletion, deleted twice or deleted while it is selected.

namespace headless {

/// Strikes the calls that make a GDI object or hand out a device context.
inline Fault GdiFault;

/// Strikes the calls that create, open, write or delete a registry key.
inline Fault RegistryFault;

/// GDI objects and device contexts that have not been given back.
std::size_t LiveHandles();
std::size_t OpenKeys();
ULONG AllocatorReferences();

/// A drawing call, with the pen that it was made with.
struct Stroke {
    std::string Call;
    std::vector<int> Coordinates;
    LOGPEN Pen;
};

const std::vector<Stroke>& StrokesOn(HDC dc);

/// How often a text has been measured.
inline long Measurements = 0;

/// What GetModuleFileNameA answers.
inline std::string ModulePath;

/// The values of every key under the classes root, by the key's path.
inline std::map<std::string, std::map<std::string, std::string>> Registry;

/// Ends the program, for a fault after which nothing can be trusted.
[[noreturn]] void Abort(const char* reason);

}  // namespace headless
