/*
 * Holds COM's task allocator from the library's load to its unload, through counted entry points
 * that nested pairs of calls leave balanced.
 */
#include "com/units.h"

#include <objbase.h>

#include <optional>

namespace MIRT_std {

/// Holds a reference to COM's task allocator.
class OvlIMalloc {
public:
    OvlIMalloc() {
        if (FAILED(CoGetMalloc(MEMCTX_TASK, &Allocator))) Allocator = nullptr;
    }
    OvlIMalloc(const OvlIMalloc&) = delete;
    ~OvlIMalloc() {
        if (Allocator) Allocator->Release();
    }

private:
    IMalloc* Allocator = nullptr;
};

}  // namespace MIRT_std

namespace {

// Each counts down from zero as its unit is initialised.
int VisualObjectUnit = 0;
int AllocatorUnit = 0;

std::optional<MIRT_std::OvlIMalloc> AllocatorHolder;

// Declared after the counters and the holder, so that they outlive its destructor.
const struct LibraryLifetime {
    LibraryLifetime() {
        Ucom_visualobjectlib_Initialize();
        Umirtalloclib_Initialize();
    }
    ~LibraryLifetime() {
        Umirtalloclib_Finalize();
        Ucom_visualobjectlib_Finalize();
    }
} Lifetime;

}  // namespace

void Ucom_visualobjectlib_Initialize() { --VisualObjectUnit; }

void Ucom_visualobjectlib_Finalize() { ++VisualObjectUnit; }

// Loading goes from 0 to -1 and fills the holder; a further pair goes to -2 and back without
// touching it.
void Umirtalloclib_Initialize() {
    if (AllocatorUnit-- == 0 && !AllocatorHolder) AllocatorHolder.emplace();
}

void Umirtalloclib_Finalize() {
    if (++AllocatorUnit == 0) AllocatorHolder.reset();
}
