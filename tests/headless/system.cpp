/*
 * Implements the module, registry and COM calls in memory. The registry is one flat, sorted map
 * from full path to values, and an open key is a heap object that holds only its path, so each
 * call looks the path up again. Calls that can be struck ask RegistryFault first, before they
 * touch the map, so a struck call changes nothing. KeyCount and the allocator's reference count
 * let a test see whether keys and references were given back.
 */
#include <objbase.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <memory>

#include "tests/headless/headless.h"

struct KeyHandle {
    std::string Path;
};

namespace headless {
namespace {

std::size_t KeyCount = 0;

struct TaskAllocator final : IMalloc {
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++References; }
    ULONG Release() override { return --References; }

    ULONG References = 0;
};
constinit TaskAllocator Allocator;

// With parent "CLSID" and name "X" the path is "CLSID\X".
std::string PathOf(HKEY parent, const char* name) {
    return parent ? parent->Path + '\\' + name : name;
}

LONG Open(const std::string& path, HKEY* key) {
    *key = new KeyHandle{path};
    ++KeyCount;
    return ERROR_SUCCESS;
}

/// Empty when the key has no subkey.
std::string FirstSubkey(const std::string& path) {
    // The trailing backslash keeps a sibling such as "CLSID2" from passing for a subkey of
    // "CLSID".
    const std::string prefix = path + '\\';
    // The map is sorted, so the subkeys follow the prefix directly. A parent sorts before its own
    // children, so the first match is a direct subkey as long as its ancestors are stored too.
    const auto next = Registry.lower_bound(prefix);
    if (next == Registry.end() || !next->first.starts_with(prefix)) return {};
    return next->first.substr(prefix.size());
}

}  // namespace

std::size_t OpenKeys() { return KeyCount; }
ULONG AllocatorReferences() { return Allocator.References; }

}  // namespace headless

using namespace headless;

// Everything counts as writable here: an access beyond a buffer is AddressSanitizer's to find.
std::size_t VirtualQuery(const void* address, MEMORY_BASIC_INFORMATION* pages, std::size_t size) {
    *pages = {const_cast<void*>(address), 4096, MEM_COMMIT, PAGE_READWRITE};
    return size;
}

DWORD GetModuleFileNameA(HMODULE, char* path, DWORD size) {
    // copy returns the number of characters written, at most size - 1, which is where the null
    // goes.
    path[ModulePath.copy(path, size - 1)] = '\0';
    // A result equal to size tells of truncation: a path of 300 characters in a buffer of 260
    // leaves 259 and returns 260.
    return std::min(static_cast<DWORD>(ModulePath.size()), size);
}

LONG InterlockedExchangeAdd(LONG* value, LONG addend) {
    return __atomic_fetch_add(value, addend, __ATOMIC_SEQ_CST);
}

LONG RegCreateKeyExA(HKEY parent, const char* name, DWORD, char*, DWORD, DWORD, void*, HKEY* key,
                     DWORD*) {
    if (RegistryFault.Strikes()) return ERROR_ACCESS_DENIED;
    const Fault::Pause pause;
    const std::string path = PathOf(parent, name);
    // Stores each ancestor first, since FirstSubkey relies on them: "A\B\C" adds "A" and "A\B".
    // try_emplace leaves the values of an existing key alone.
    for (auto end = path.find('\\'); end != std::string::npos; end = path.find('\\', end + 1)) {
        Registry.try_emplace(path.substr(0, end));
    }
    return Open(Registry.try_emplace(path).first->first, key);
}

LONG RegOpenKeyExA(HKEY parent, const char* name, DWORD, DWORD, HKEY* key) {
    if (RegistryFault.Strikes()) return ERROR_ACCESS_DENIED;
    const Fault::Pause pause;
    const std::string path = PathOf(parent, name);
    return Registry.contains(path) ? Open(path, key) : ERROR_FILE_NOT_FOUND;
}

LONG RegSetValueExA(HKEY key, const char* name, DWORD, DWORD, const BYTE* data, DWORD size) {
    if (RegistryFault.Strikes()) return ERROR_ACCESS_DENIED;
    // The size counts the null: "abc" comes with size 4 and is stored as 3 characters.
    if (size == 0 || data[size - 1] != 0) Abort("a string was written without its null");
    const Fault::Pause pause;
    Registry.at(key->Path)[name ? name : ""].assign(data, data + size - 1);
    return ERROR_SUCCESS;
}

LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* size, DWORD*, char*, DWORD*, void*) {
    if (index != 0) Abort("only the first subkey can be enumerated here");
    const Fault::Pause pause;
    const std::string subkey = FirstSubkey(key->Path);
    if (subkey.empty()) return ERROR_NO_MORE_ITEMS;
    *size = subkey.copy(name, *size - 1);
    name[*size] = '\0';
    return ERROR_SUCCESS;
}

LONG RegDeleteKeyA(HKEY parent, const char* name) {
    if (RegistryFault.Strikes()) return ERROR_ACCESS_DENIED;
    const Fault::Pause pause;
    const std::string path = PathOf(parent, name);
    // As on Windows, a key that still has subkeys cannot be deleted, so a tree must be removed
    // from its leaves upwards.
    if (!FirstSubkey(path).empty()) return ERROR_ACCESS_DENIED;
    return Registry.erase(path) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG RegCloseKey(HKEY key) {
    delete key;
    --KeyCount;
    return ERROR_SUCCESS;
}

HRESULT CoGetMalloc(DWORD, IMalloc** allocator) {
    // The reference belongs to the caller, who has to release it.
    Allocator.AddRef();
    *allocator = &Allocator;
    return S_OK;
}

HRESULT StringFromCLSID(REFCLSID clsid, wchar_t** text) {
    // 32 hexadecimal digits, 4 hyphens, 2 braces and the null.
    constexpr std::size_t size = 39;
    const auto& tail = clsid.Data4;
    *text = static_cast<wchar_t*>(std::calloc(size, sizeof(wchar_t)));
    std::swprintf(*text, size, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", clsid.Data1,
                  clsid.Data2, clsid.Data3, tail[0], tail[1], tail[2], tail[3], tail[4], tail[5],
                  tail[6], tail[7]);
    return S_OK;
}

void CoTaskMemFree(void* memory) { std::free(memory); }
