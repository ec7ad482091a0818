/*
 * Ties COM references and the apartment to C++ scopes and turns failed results into exceptions.
 */
#pragma once

#include <objbase.h>

#include <memory>
#include <stdexcept>
#include <string>

struct Releaser {
    // The unique_ptr calls this only for a pointer that is not null.
    void operator()(IUnknown* object) const { object->Release(); }
};

template <class Interface>
using ComPtr = std::unique_ptr<Interface, Releaser>;

inline void Check(HRESULT result, const std::string& what) {
    if (FAILED(result)) throw std::runtime_error("cannot " + what);
}

template <class Interface>
ComPtr<Interface> CreateInstance(REFCLSID clsid, REFIID iid) {
    // The cast below checks nothing, so iid must name Interface.
    void* object = nullptr;
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, iid, &object), "create an object");
    return ComPtr<Interface>(static_cast<Interface*>(object));
}

/// Leaving the apartment may unload the DLL, so it must outlive every object and every entity.
struct Apartment {
    // If this throws, the destructor does not run, so CoUninitialize stays paired with a
    // successful call.
    Apartment() { Check(CoInitialize(nullptr), "initialise COM"); }
    Apartment(const Apartment&) = delete;
    ~Apartment() { CoUninitialize(); }
};
