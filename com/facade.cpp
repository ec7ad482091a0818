// The facade's identity and lifetime, its last error, and its talks with the host's callback.

#include "com/facade.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace MIRT_image_com_impl {

// Without an outer object the facade is its own controlling unknown. The cast chooses the base
// that does not delegate; the other one would call itself without end.
OvlCOMVisualObject::OvlCOMVisualObject(IUnknown* outer) {
    Controlling = outer ? outer : static_cast<INondelegatingUnknown*>(this);
    LiveObjects.Increment();
}

OvlCOMVisualObject::~OvlCOMVisualObject() { LiveObjects.Decrement(); }

// HandOut adds its reference through the pointer it gives out: for IUnknown to the facade's own
// count, for IVisualObject to the controlling unknown's.
HRESULT OvlCOMVisualObject::NondelegatingQueryInterface(REFIID iid, void** object) {
    if (iid == IID_IUnknown) return HandOut(static_cast<INondelegatingUnknown*>(this), object);
    return HandOut(iid == IID_IVisualObject ? static_cast<IVisualObject*>(this) : nullptr, object);
}

ULONG OvlCOMVisualObject::NondelegatingAddRef() { return References.Increment(); }

ULONG OvlCOMVisualObject::NondelegatingRelease() {
    const LONG remaining = References.Decrement();
    if (remaining == 0) delete this;
    return remaining;
}

bool OvlCOMVisualObject::F_Fail(const char* text) noexcept {
    const std::string_view message = text && *text ? text : "unknown-error";
    // `copy` returns how many characters it took, at most 511, which is just where the terminator
    // belongs. A longer message is cut.
    LastError[message.copy(LastError.data(), LastError.size() - 1)] = '\0';
    return false;
}

// Asks twice: first without a buffer for the length, then for the text. A host that answers false
// is asked again next time, while a negative length or an exception drops the callback until a
// Create method brings another.
bool OvlCOMVisualObject::GetRatio(double& rx, double& ry, std::wstring& format) const {
    if (!Ratio) return true;
    try {
        int length = 0;
        if (!Ratio->GetRatio(&rx, &ry, &length, nullptr)) return false;
        if (length >= 0) {
            std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
            if (!Ratio->GetRatio(&rx, &ry, &length, buffer.data())) return false;
            format.assign(buffer.begin(), std::ranges::find(buffer, L'\0'));
            return true;
        }
    } catch (...) {
        // Treated like a negative length.
    }
    Ratio = nullptr;
    return false;
}

}  // namespace MIRT_image_com_impl
