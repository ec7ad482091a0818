// A MinGW host, linked as README.md tells one to be, that knows the library only by its installed
// headers and the DLL beside it. With each compiler's part of it, it measures a distance, has the
// DLL catch what its callback throws, and deletes the entities that come back: then nothing that
// the DLL made may be alive.

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "com/interfaces/visual_object.h"
#include "host_build.h"

using MIRT_image::iDISPLAY_CONTAINER;
using MIRT_image::iDISPLAY_ENTITY;
using MIRT_image::iNOTE;
using MIRT_image::iSHAPE;
using MIRT_image_com::IVisualObject;

namespace {

struct Checks {
    void operator()(bool passed, const char* condition, int line) {
        ++Count;
        if (passed) return;
        ++Failed;
        std::printf("%s, line %d: %s\n", Subject, line, condition);
    }

    const char* Subject = "host";
    int Count = 0;
    int Failed = 0;
} checks;

#define CHECK(condition) checks((condition), #condition, __LINE__)

/// Keeps what it accepts, and what comes back until the host deletes it.
class Container final : public iDISPLAY_CONTAINER {
public:
    bool Exchange(iDISPLAY_ENTITY* newEntity, iDISPLAY_ENTITY* oldEntity) override {
        if (!oldEntity) {
            Entities.push_back(newEntity);
            return true;
        }
        const auto place = std::ranges::find(Entities, oldEntity);
        if (place == Entities.end()) return false;
        Returned.push_back(oldEntity);
        if (newEntity) {
            *place = newEntity;
        } else {
            Entities.erase(place);
        }
        return true;
    }

    std::vector<iDISPLAY_ENTITY*> Entities;
    std::vector<iDISPLAY_ENTITY*> Returned;
    iDISPLAY_CONTAINER* Self = this;
};

bool HasCaption(IVisualObject& object, const wchar_t* caption) {
    const wchar_t* text = object.GetCaptionText();
    return text && std::wcscmp(text, caption) == 0;
}

bool DragEnd(IVisualObject& object) {
    double dx = 10;
    double dy = 0;
    return object.HitTestParts(150, 100)->Drag(150, 100, &dx, &dy);
}

void Drive(IClassFactory& factory, const HostBuild& build, decltype(&DllCanUnloadNow) canUnload) {
    checks.Subject = build.Compiler;
    void* created = nullptr;
    CHECK(factory.CreateInstance(nullptr, MIRT_image_com::IID_IVisualObject, &created) == S_OK);
    if (!created) return;
    IVisualObject& object = *static_cast<IVisualObject*>(created);
    Container notes;
    Container shapes;
    HostRatio& ratio = build.Ratio;
    CHECK(object.CreateDistance(&ratio, 100, 8, 8, 2, 100, 100));
    CHECK(object.Attach(&notes.Self, &shapes.Self));
    CHECK(HasCaption(object, L"50.0 mm"));

    // The throw crosses the DLL's frames, which catch it and leave the object as it was.
    ratio.Throws = true;
    const int calls = ratio.Calls;
    CHECK(!DragEnd(object));
    CHECK(ratio.Calls == calls + 1);
    CHECK(HasCaption(object, L"50.0 mm"));
    ratio.Throws = false;
    // A callback that threw is asked no more.
    CHECK(DragEnd(object));
    CHECK(ratio.Calls == calls + 1);
    double dx = 5;
    double dy = 5;
    CHECK(object.MoveBy(&dx, &dy));

    CHECK(object.Detach());
    CHECK(notes.Entities.empty() && shapes.Entities.empty());
    CHECK(object.Release() == 0);
    std::vector<iDISPLAY_ENTITY*>& returnedShapes = shapes.Returned;
    std::vector<iDISPLAY_ENTITY*>& returnedNotes = notes.Returned;
    CHECK(returnedShapes.size() >= 6 && returnedNotes.size() >= 3);
    if (returnedShapes.size() < 6 || returnedNotes.size() < 3) return;

    // A host knows which interface an entity has by the container that it came from.
    const auto shape = [&](std::size_t index) {
        return static_cast<iSHAPE*>(returnedShapes[index]);
    };
    const auto note = [&](std::size_t index) { return static_cast<iNOTE*>(returnedNotes[index]); };
    CHECK(canUnload() == S_FALSE);
    build.Own(shape(0), shape(1), returnedShapes[2], shape(3), note(0));
    CHECK(canUnload() == S_FALSE);
    for (std::size_t index = 4; index < returnedShapes.size(); ++index) {
        if (index % 2 == 0) {
            build.DeleteShape(shape(index));
        } else {
            build.DeleteEntity(returnedShapes[index]);
        }
    }
    for (std::size_t index = 1; index < returnedNotes.size(); ++index) {
        if (index % 2 == 0) {
            build.DeleteEntity(returnedNotes[index]);
        } else {
            build.DeleteNote(note(index));
        }
    }
    // Each entity has run its own destructor, in the DLL.
    CHECK(canUnload() == S_OK);
}

}  // namespace

int main() {
    const HMODULE library = LoadLibraryA("visualobject.dll");
    CHECK(library != nullptr);
    const auto getClassObject = reinterpret_cast<decltype(&DllGetClassObject)>(
        reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
    const auto canUnload = reinterpret_cast<decltype(&DllCanUnloadNow)>(
        reinterpret_cast<void*>(GetProcAddress(library, "DllCanUnloadNow")));
    CHECK(getClassObject && canUnload);
    void* found = nullptr;
    if (getClassObject) {
        CHECK(getClassObject(MIRT_image_com::CLSID_VisualObject, IID_IClassFactory, &found) ==
              S_OK);
    }
    if (found && canUnload) {
        auto& factory = *static_cast<IClassFactory*>(found);
        for (const HostBuild* build : {&BuiltByGcc, &BuiltByClang})
            Drive(factory, *build, canUnload);
        checks.Subject = "host";
        CHECK(factory.Release() == 0);
        CHECK(canUnload() == S_OK);
    }
    std::printf("MinGW host: %d checks, %d failed\n", checks.Count, checks.Failed);
    return checks.Failed == 0 ? 0 : 1;
}
