#pragma once

#include <windows.h>

#include <stdexcept>

/// The DLL beside the program. It stays loaded, since entities may outlive their objects.
inline HMODULE Library() {
    static const HMODULE library = LoadLibraryA("visualobject.dll");
    if (!library) throw std::runtime_error("visualobject.dll could not be loaded");
    return library;
}

template <class Function>
Function* Export(const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(Library(), name)));
}
