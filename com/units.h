#pragma once

// The entries of the library's two units, which visualobject.def exports. They run when the library
// is loaded and unloaded; a host may call them too, in pairs.

extern "C" {
void Ucom_visualobjectlib_Initialize();
void Ucom_visualobjectlib_Finalize();
void Umirtalloclib_Initialize();
void Umirtalloclib_Finalize();
}
