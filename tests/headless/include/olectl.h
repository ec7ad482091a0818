/*
 * Declares the entry points through which a DLL registers and unregisters itself.
 */
#pragma once

#include <objbase.h>

inline constexpr auto SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201);

extern "C" HRESULT DllRegisterServer();
extern "C" HRESULT DllUnregisterServer();
