#pragma once

#include "com/counts.h"
#include "com/interfaces/visual_object.h"

// An aggregatable object is an IUnknown twice over. Each of these bases implements its own.

namespace MIRT_image_com_impl {

using namespace MIRT_image_com;

/// The object's own identity and count, which only an outer object, or the factory, gets to see.
class INondelegatingUnknown : public IUnknown {
public:
    virtual HRESULT NondelegatingQueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG NondelegatingAddRef() = 0;
    virtual ULONG NondelegatingRelease() = 0;

private:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) final {
        return NondelegatingQueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() final { return NondelegatingAddRef(); }
    ULONG STDMETHODCALLTYPE Release() final { return NondelegatingRelease(); }
};

/// The IUnknown of IVisualObject, which is the controlling unknown's.
class DelegatingVisualObject : public IVisualObject {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) final {
        return Controlling->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() final { return Controlling->AddRef(); }
    ULONG STDMETHODCALLTYPE Release() final { return Controlling->Release(); }

protected:
    IUnknown* Controlling = nullptr;  ///< Not counted.
};

/// Answers a query with `found`, which is null for an interface that is not implemented.
inline HRESULT HandOut(IUnknown* found, void** object) {
    if (!object) return E_POINTER;
    *object = found;
    if (!found) return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

}  // namespace MIRT_image_com_impl
