/*
 * Models COM in plain C++: IClassFactory and IMalloc derive from IUnknown, and a class object is
 * reached through DllGetClassObject. By COM's rules an interface pointer that is handed out
 * carries a reference, which its receiver gives back with Release. The text from StringFromCLSID
 * is likewise the caller's, to be freed with CoTaskMemFree.
 */
#pragma once

// The little of COM that the library uses, declared for a native build.

#include <windows.h>

#include <array>

struct GUID {
    DWORD Data1;
    WORD Data2, Data3;
    std::array<BYTE, 8> Data4;

    bool operator==(const GUID&) const = default;
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr IID IID_IUnknown{0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IClassFactory{1, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

inline constexpr HRESULT S_OK = 0, S_FALSE = 1;
inline constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr auto E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr auto E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr auto CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110);
inline constexpr auto CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);
inline constexpr DWORD MEMCTX_TASK = 1;

// HRESULT is signed, so a code with its top bit set, such as 0x80004002, is negative. S_FALSE is 1
// and counts as success.
constexpr bool FAILED(HRESULT result) { return result < 0; }

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};

struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;
};

struct IMalloc : IUnknown {};

HRESULT CoGetMalloc(DWORD context, IMalloc** allocator);
HRESULT StringFromCLSID(REFCLSID clsid, wchar_t** text);
void CoTaskMemFree(void* memory);

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object);
extern "C" HRESULT DllCanUnloadNow();
