/*
 * Makes the factory and, through it, the visual objects. Both start with one reference, and
 * MakeAndQuery trades it for the one that the query adds, so the caller ends up with the sole
 * reference to what was made. The lock calls feed a count that DllCanUnloadNow reads.
 */
#include "com/class_factory.h"

#include "com/facade.h"

namespace MIRT_image_com_impl {
namespace {

/// Queries what `make` makes and drops its first reference, so that a failed query frees it.
template <class Make>
HRESULT MakeAndQuery(Make make, REFIID iid, void** object) noexcept {
    try {
        IUnknown* const made = make();
        const HRESULT result = made->QueryInterface(iid, object);
        made->Release();
        return result;
    } catch (...) {
        *object = nullptr;
        return E_OUTOFMEMORY;
    }
}

}  // namespace

HRESULT OvlCOMVisualObjectFactory::Create(REFIID iid, void** object) {
    return MakeAndQuery([] { return new OvlCOMVisualObjectFactory; }, iid, object);
}

HRESULT OvlCOMVisualObjectFactory::QueryInterface(REFIID iid, void** object) {
    return HandOut(iid == IID_IUnknown || iid == IID_IClassFactory ? this : nullptr, object);
}

ULONG OvlCOMVisualObjectFactory::Release() {
    const LONG remaining = References.Decrement();
    if (remaining == 0) delete this;
    return remaining;
}

HRESULT OvlCOMVisualObjectFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    // An outer object has to get the inner IUnknown, the one interface that does not delegate back
    // to it.
    if (outer && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    // The declared return type picks one of the object's two IUnknown bases, so the query and the
    // release act on its own count and not on the outer object's.
    return MakeAndQuery([&]() -> INondelegatingUnknown* { return new OvlCOMVisualObject(outer); },
                        iid, object);
}

HRESULT OvlCOMVisualObjectFactory::LockServer(BOOL lock) {
    if (lock) {
        ServerLocks.Increment();
    } else {
        ServerLocks.Decrement();
    }
    return S_OK;
}

}  // namespace MIRT_image_com_impl
