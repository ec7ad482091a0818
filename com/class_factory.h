#pragma once

#include "com/aggregation.h"

namespace MIRT_image_com_impl {

/// Starts with one reference. A factory does not keep the library loaded.
class OvlCOMVisualObjectFactory final : public IClassFactory {
public:
    /// Makes a factory and answers `iid` of it.
    static HRESULT Create(REFIID iid, void** object);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return References.Increment(); }
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    ~OvlCOMVisualObjectFactory() = default;

    InterlockedCount References{1};
};

}  // namespace MIRT_image_com_impl
