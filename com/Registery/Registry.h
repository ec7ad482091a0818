#pragma once

#include <objbase.h>

namespace MIRT_image_com_impl {

// Both attempt every key, and answer SELFREG_E_CLASS if any of them failed.

/// Writes nothing when the module's path cannot be read in full.
HRESULT RegisterServer(HMODULE module, const CLSID& clsid, const char* description,
                       const char* versionIndependentProgId, const char* progId) noexcept;

/// A key that is already missing is no failure.
HRESULT UnregisterServer(const CLSID& clsid, const char* versionIndependentProgId,
                         const char* progId) noexcept;

}  // namespace MIRT_image_com_impl
