// The ways in which a MinGW host destroys the entities that it takes back from its containers, and
// its ratio callback. The build compiles this with GCC and with Clang, every warning an error, and
// links both into the host's program: none of these deletes may pass for one without a virtual
// destructor, each must reach the entity's own in the DLL, and what the callback throws must be
// caught there.

#include <cwchar>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "com/interfaces/visual_object.h"
#include "host_build.h"

using MIRT_image::iDISPLAY_ENTITY;
using MIRT_image::iNOTE;
using MIRT_image::iSHAPE;

namespace {

void DeleteEntity(iDISPLAY_ENTITY* entity) { delete entity; }
void DeleteShape(iSHAPE* shape) { delete shape; }
void DeleteNote(iNOTE* note) { delete note; }

/// Each owner deletes what it holds when it goes out of scope.
void Own(iSHAPE* shape, const iSHAPE* seen, iDISPLAY_ENTITY* entity, iSHAPE* shared, iNOTE* note) {
    const std::unique_ptr<iSHAPE> shapeOwner(shape);
    const std::unique_ptr<const iSHAPE> seenOwner(seen);
    const std::shared_ptr<iDISPLAY_ENTITY> entityOwner(entity);
    const std::shared_ptr<iSHAPE> sharedOwner(shared);
    const std::unique_ptr<iDISPLAY_ENTITY> noteOwner(std::unique_ptr<iNOTE>{note});
}

class Ratio final : public HostRatio {
public:
    bool __cdecl GetRatio(double* rx, double* ry, int* length, wchar_t* buffer) override {
        ++Calls;
        if (Throws) throw std::runtime_error("the host's callback threw");
        static constexpr std::wstring_view Format = L"%.1f mm";
        *rx = 0.5;
        *ry = 0.5;
        *length = static_cast<int>(Format.size());
        if (buffer) std::wmemcpy(buffer, Format.data(), Format.size() + 1);
        return true;
    }
} ratio;

}  // namespace

#if defined(__clang__)
const HostBuild BuiltByClang{"Clang", DeleteEntity, DeleteShape, DeleteNote, Own, ratio};
#else
const HostBuild BuiltByGcc{"GCC", DeleteEntity, DeleteShape, DeleteNote, Own, ratio};
#endif

#if defined(HOST_OWN_DELETE)
// A delete that Clang must still report in a translation unit that includes the headers. The
// class is abstract, like the entities, so that turning the warning off for abstract classes
// alone would be noticed too.
class Figure {
public:
    virtual int Corners() const = 0;
};

void DeleteFigure(Figure* figure) { delete figure; }
#endif
