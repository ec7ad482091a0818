// The entry point, and what COM and regsvr32 call.

#include <olectl.h>

#include "com/Registery/Registry.h"
#include "com/class_factory.h"
#include "display/display_entity.h"

using namespace MIRT_image_com_impl;

namespace {

constexpr const char* Description = "ZORADAD - Visual Object";
constexpr const char* VersionIndependentProgId = "ZORADAD.VisualObject";
constexpr const char* ProgId = "ZORADAD.VisualObject.1";

// Set on process attach and read by DllRegisterServer. A null module would give the path of the
// host program instead of the library's.
HINSTANCE Module = nullptr;

}  // namespace

/// Called by the run time's start-up code, as DllMain is.
extern "C" BOOL WINAPI DllEntryPoint(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) Module = module;
    return TRUE;
}

// One count above zero is enough to refuse: with no object and no lock left, a single living
// entity still gives S_FALSE.
extern "C" HRESULT WINAPI DllCanUnloadNow() {
    const bool unused =
        LiveObjects.IsZero() && ServerLocks.IsZero() && MIRT_image::LiveEntities.IsZero();
    return unused ? S_OK : S_FALSE;
}

// The factory answers to IUnknown and IClassFactory; another `iid` gives E_NOINTERFACE and a null
// object.
extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (clsid != CLSID_VisualObject) return CLASS_E_CLASSNOTAVAILABLE;
    return OvlCOMVisualObjectFactory::Create(iid, object);
}

extern "C" HRESULT WINAPI DllRegisterServer() {
    return RegisterServer(Module, CLSID_VisualObject, Description, VersionIndependentProgId,
                          ProgId);
}

extern "C" HRESULT WINAPI DllUnregisterServer() {
    return UnregisterServer(CLSID_VisualObject, VersionIndependentProgId, ProgId);
}
