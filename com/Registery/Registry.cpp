/*
 * Writes and removes the HKEY_CLASSES_ROOT entries through which COM finds the library by class
 * identifier or by program name. Registering turns the CLSID into text once and uses it both as a
 * key name and as the value that leads from a program name back to the class. Unregistering
 * rebuilds the same class key name and deletes whole trees, so it needs no list of the subkeys
 * that registering made. Inside, failures travel as false, as Win32 codes or as exceptions; they
 * leave as SELFREG_E_CLASS.
 */
#include "com/Registery/Registry.h"

#include <olectl.h>

#include <array>
#include <cstring>
#include <cwchar>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace MIRT_image_com_impl {
namespace {

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using UniqueKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

struct TaskMemoryFreer {
    void operator()(void* memory) const { CoTaskMemFree(memory); }
};

// Throws when the text cannot be made. COM allocates it, so it has to go back through
// CoTaskMemFree, even if building the string throws.
std::string ClsidToString(const CLSID& clsid) {
    wchar_t* text = nullptr;
    if (FAILED(StringFromCLSID(clsid, &text))) throw std::runtime_error("StringFromCLSID failed");
    const std::unique_ptr<wchar_t, TaskMemoryFreer> owner(text);
    return {text, text + std::wcslen(text)};  // Braces, hyphens and hexadecimal digits.
}

/// A null `subkey` means the key itself, and a null `valueName` its default value.
bool SetKeyAndValue(const std::string& key, const char* subkey, const char* value,
                    const char* valueName = nullptr) {
    const std::string path = subkey ? key + '\\' + subkey : key;
    HKEY handle = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const UniqueKey owner(handle);
    return RegSetValueExA(handle, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                          static_cast<DWORD>(std::strlen(value) + 1)) == ERROR_SUCCESS;
}

// Clears the tree from the leaves up, because RegDeleteKeyA refuses a key that still has subkeys.
// A missing key comes back as ERROR_FILE_NOT_FOUND from the open call, which UnregisterServer
// accepts.
LONG DeleteKeyRecursive(HKEY parent, const char* name) {
    HKEY handle = nullptr;
    if (const LONG error = RegOpenKeyExA(parent, name, 0, KEY_ALL_ACCESS, &handle)) return error;
    UniqueKey owner(handle);

    std::array<char, 256> subkey{};
    // Index 0 is asked for again each time, since the subkey found there has just been deleted and
    // the next one moves up. The size is reset because the call overwrites it with the length of
    // the name: after "CLSID" it would be 5.
    for (DWORD size = subkey.size(); RegEnumKeyExA(handle, 0, subkey.data(), &size, nullptr,
                                                   nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         size = subkey.size()) {
        // Not the subkey's own error: one whose name is lost in the code page is "not found".
        if (DeleteKeyRecursive(handle, subkey.data()) != ERROR_SUCCESS) return ERROR_ACCESS_DENIED;
    }
    // Closed first, because a deleted key lingers until its last open handle is closed.
    owner.reset();
    return RegDeleteKeyA(parent, name);
}

}  // namespace

HRESULT RegisterServer(HMODULE module, const CLSID& clsid, const char* description,
                       const char* versionIndependentProgId, const char* progId) noexcept try {
    std::array<char, 512> path{};
    // A path that does not fit is cut and its length reported as the full 512, so the longest path
    // accepted has 511 characters.
    const DWORD length = GetModuleFileNameA(module, path.data(), path.size());
    // Beyond a long path's prefix, a question mark is a character that the code page does not have.
    const bool garbled =
        std::string_view(path.data(), length).find('?', 3) != std::string_view::npos;
    if (length == 0 || length >= path.size() || garbled) return SELFREG_E_CLASS;

    const std::string clsidText = ClsidToString(clsid);
    const std::string classKey = "CLSID\\" + clsidText;
    bool written = SetKeyAndValue(classKey, nullptr, description);
    written &= SetKeyAndValue(classKey, "InprocServer32", path.data());
    written &= SetKeyAndValue(classKey, "ProgID", progId);
    written &= SetKeyAndValue(classKey, "VersionIndependentProgID", versionIndependentProgId);
    // Opens the InprocServer32 key made above and adds a named value beside the default one.
    written &= SetKeyAndValue(classKey, "InprocServer32", "Apartment", "ThreadingModel");
    written &= SetKeyAndValue(versionIndependentProgId, nullptr, description);
    written &= SetKeyAndValue(versionIndependentProgId, "CLSID", clsidText.c_str());
    written &= SetKeyAndValue(versionIndependentProgId, "CurVer", progId);
    written &= SetKeyAndValue(progId, nullptr, description);
    written &= SetKeyAndValue(progId, "CLSID", clsidText.c_str());
    return written ? S_OK : SELFREG_E_CLASS;
} catch (...) {
    return SELFREG_E_CLASS;
}

HRESULT UnregisterServer(const CLSID& clsid, const char* versionIndependentProgId,
                         const char* progId) noexcept try {
    const std::string classKey = "CLSID\\" + ClsidToString(clsid);
    bool gone = true;
    for (const char* key : {classKey.c_str(), versionIndependentProgId, progId}) {
        const LONG result = DeleteKeyRecursive(HKEY_CLASSES_ROOT, key);
        gone &= result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
    }
    return gone ? S_OK : SELFREG_E_CLASS;
} catch (...) {
    return SELFREG_E_CLASS;
}

}  // namespace MIRT_image_com_impl
