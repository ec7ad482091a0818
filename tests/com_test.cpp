/*
 * Tests the library's COM surface: the class factory, the counts that decide whether the library
 * may be unloaded, aggregation, and how failures reach the caller. Objects, server locks and
 * display entities each keep the library loaded, so several cases end by asking CanUnloadNow, and
 * anything left over from one case would upset a later one. A failing method leaves a text, which
 * Error reads and the next call on the object replaces. Cases with a Host arm its containers to
 * refuse or throw at a chosen exchange.
 */
#include <cmath>

#include "tests/support/host.h"

using namespace MIRT_image_com;

namespace {

// Acts as the controlling object of an aggregation and merely counts. The S_FALSE from
// QueryInterface serves as a mark: a call that answers it was forwarded here.
struct Outer final : IUnknown {
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return S_FALSE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++References; }
    ULONG STDMETHODCALLTYPE Release() override { return --References; }

    ULONG References = 1;
};

}  // namespace

TEST_CASE("the class object refuses what it does not know, and clears the output") {
    const ComPtr<IClassFactory> factory = MakeFactory();
    Outer outer;
    void* found = nullptr;
    const auto refuses = [&](HRESULT expected, auto call) {
        // Set to something other than null before each call, so that a call which leaves the
        // output alone is caught.
        found = &outer;
        return call() == expected && found == nullptr;
    };
    CHECK(refuses(CLASS_E_CLASSNOTAVAILABLE,
                  [&] { return GetClassObject(IID_IUnknown, IID_IUnknown, &found); }));
    CHECK(refuses(E_NOINTERFACE,
                  [&] { return GetClassObject(CLSID_VisualObject, IID_IVisualObject, &found); }));
    CHECK(refuses(E_NOINTERFACE,
                  [&] { return factory->CreateInstance(nullptr, IID_IClassFactory, &found); }));
    CHECK(refuses(CLASS_E_NOAGGREGATION,
                  [&] { return factory->CreateInstance(&outer, IID_IVisualObject, &found); }));

    CHECK(GetClassObject(CLSID_VisualObject, IID_IUnknown, nullptr) == E_POINTER);
    CHECK(factory->QueryInterface(IID_IUnknown, nullptr) == E_POINTER);
    CHECK(factory->CreateInstance(nullptr, IID_IUnknown, nullptr) == E_POINTER);
    CHECK(MakeObject()->QueryInterface(IID_IUnknown, nullptr) == E_POINTER);
    CHECK(CanUnloadNow() == S_OK);
}

TEST_CASE("objects and locks keep the library loaded, and a factory does not") {
    const ComPtr<IClassFactory> factory = MakeFactory();
    ComPtr<IVisualObject> object = MakeObject();
    CHECK(CanUnloadNow() == S_FALSE);
    object.reset();
    for (const BOOL first : {TRUE, FALSE}) {
        CHECK(CanUnloadNow() == S_OK);
        // Both orders are tried. On the second pass the unlock comes first and takes the count
        // below zero, which also keeps the library loaded until the lock brings it back.
        factory->LockServer(first);
        CHECK(CanUnloadNow() == S_FALSE);
        factory->LockServer(!first);
    }
}

TEST_CASE("entities that the host holds keep the library loaded until it deletes the last") {
    for (const KindSample& kind : KindSamples) {
        CAPTURE(std::string(kind.Name));
        Host host;
        host.Show(kind.Create(*host.Object, &host.Ratio));
        CHECK(host.Drag(kind.GripX, kind.GripY, 5, -5));
        // The library destroys the entity that the refused exchange would have put in.
        host.Shapes.Refusal.Arm(1);
        CHECK(!host.Drag(kind.GripX + 5, kind.GripY - 5, -5, 5));
        CHECK(host.Drag(kind.GripX + 5, kind.GripY - 5, -5, 5));

        // From here on nothing can be taken out, so the entities outlive the object and the count
        // falls only as the host deletes them.
        for (RecordingContainer* container : {&host.Notes, &host.Shapes}) {
            container->Refusal.Arm(1, Fault::FromThereOn);
        }
        CHECK(!host.Object->Detach());
        host.Object.reset();
        CHECK(!host.Shapes.Entities.empty());
        for (RecordingContainer* container : {&host.Notes, &host.Shapes}) {
            for (; !container->Entities.empty(); container->Entities.pop_back()) {
                CHECK(CanUnloadNow() == S_FALSE);
            }
        }
        CHECK(CanUnloadNow() == S_OK);
    }
}

TEST_CASE("an entity that a detach could not take out is the host's once the detach went through") {
    for (const KindSample& kind : KindSamples) {
        CAPTURE(std::string(kind.Name));
        Host host;
        host.Show(kind.Create(*host.Object, &host.Ratio));
        host.Shapes.Refusal.Arm(1);
        // One exchange is refused, so one entity stays behind, and the second detach succeeds
        // without removing it.
        CHECK(!host.Object->Detach());
        CHECK(host.Object->Detach());
        // The object asks for it no more, not even when it goes.
        host.Object.reset();
        CHECK(host.Shapes.Entities.size() == 1);
        CHECK(CanUnloadNow() == S_FALSE);
        host.Shapes.Entities.clear();
        CHECK(CanUnloadNow() == S_OK);
    }
}

TEST_CASE("an aggregated object counts on its outer object") {
    Outer outer;
    void* found = nullptr;
    // Aggregation requires IUnknown here. What comes back is the object's own IUnknown, whose
    // count is separate from the outer object's and whose last Release ends the object.
    REQUIRE(MakeFactory()->CreateInstance(&outer, IID_IUnknown, &found) == S_OK);
    auto* inner = static_cast<IUnknown*>(found);
    REQUIRE(inner->QueryInterface(IID_IVisualObject, &found) == S_OK);
    auto* object = static_cast<IVisualObject*>(found);
    // The IVisualObject pointer is counted on the outer object, from 1 to 2; its Release below
    // brings that back to 1.
    CHECK(outer.References == 2);
    CHECK(object->QueryInterface(IID_IUnknown, &found) == S_FALSE);
    CHECK(object->Release() == 1);
    CHECK(inner->Release() == 0);
    CHECK(CanUnloadNow() == S_OK);
}

TEST_CASE_FIXTURE(Host, "without a kind, every method answers nothing and says why") {
    CHECK(Error() == "");
    CHECK(Object->GetKind() == 0);
    CHECK(Error() == "not-initialized");
    // A setter answers the object even when it fails, which keeps calls chainable; the error text
    // is what tells.
    CHECK(Object->SetX(5) == Object.get());
    CHECK(Object->GetX() == 0);
    CHECK(!Object->GetCaptionText());
    CHECK(!Attach());
    CHECK(Error() == "not-initialized");
    double left = 7;
    Object->GetBoundingRect(&left, &left, &left, &left);
    CHECK(left == 7);

    CHECK(Object->CreateTextBox(nullptr, 0, 0));
    CHECK(Error() == "");
}

TEST_CASE_FIXTURE(Host, "failures leave their text until the next call") {
    REQUIRE(Object->CreateTextBox(nullptr, 0, 0));
    Notes.Refusal.Arm(1);
    CHECK(!Attach());
    CHECK(Error() == "attachment-error");
    // Notes are attached first, and a refused one stops the attach before a shape is put in.
    CHECK(Shapes.TakeLog() == "");
    CHECK(Attach());
    CHECK(Error() == "");
    CHECK(Notes.Entities.size() == 1);

    Shapes.Refusal.Arm(1);
    CHECK(Object->SetX(5) == Object.get());
    CHECK(Error() == "VisualObjectImplSimpleObjectBasis::I_VObjectSetX(...) error");

    Notes.Refusal.Arm(1);
    CHECK(!Object->Detach());
    CHECK(Error() == "detachment-error");
    CHECK(Shapes.Entities.size() == 1);
}

TEST_CASE_FIXTURE(Host, "what a container throws goes no further than the method") {
    Show(Object->CreateTextBox(nullptr, 0, 0));
    Notes.RefusesByThrowing = true;
    Notes.Refusal.Arm(1, Fault::FromThereOn);
    CHECK(!Object->SetXY(1, 1));
    CHECK(Error() == "the container threw");
    // The note container still throws, but releasing the object must take the rectangle out all
    // the same.
    Object.reset();
    CHECK(Shapes.Entities.empty());

    // Throws a number, which carries no text to report, so the method falls back on a fixed
    // message.
    struct : MIRT_image::iDISPLAY_CONTAINER {
        bool Exchange(RecordingContainer::Entity*, RecordingContainer::Entity*) override {
            throw 0;
        }
    } speechless;
    MIRT_image::iDISPLAY_CONTAINER* pointer = &speechless;
    Object = MakeObject();
    REQUIRE(Object->CreateTextBox(nullptr, 0, 0));
    CHECK(!Object->Attach(&pointer, &pointer));
    CHECK(Error() == "unknown-error");
    // The object belongs to the fixture and would outlive the local container, so it is released
    // here first.
    Object.reset();
}

TEST_CASE_FIXTURE(Host, "null pointers and numbers that are not finite never reach the object") {
    Show(Object->CreatePolygon(&Ratio, 100, 8, 8, 2, 100, 100));
    double one = 1;
    CHECK(!Object->Drag(50, 100, nullptr, &one));
    CHECK(!Object->MoveBy(&one, nullptr));
    CHECK(!Object->GetOutlinePoints(nullptr, nullptr, nullptr));
    // Each output may be null by itself: the second one is still filled, with the top edge at 100.
    Object->GetBoundingRect(nullptr, &one, nullptr, nullptr);
    CHECK(one == 100);

    for (const double bad : {NAN, INFINITY}) {
        Object->SetX(bad)->SetY(bad);
        // One call that answers true makes the whole expression true and fails the check, so all
        // of them must refuse.
        CHECK(!(Object->SetXY(5, bad) || MoveBy(bad, 0) || Drag(50, 100, 0, bad) ||
                Drag(bad, 100, 1, 1) || Object->Scale(bad) || Object->ScaleX(bad) ||
                Object->ScaleY(bad) || Object->AddVertex(bad, 0) || Object->FinishPolygon(0, bad)));
    }
    CHECK(Shapes.TakeLog() == "");
    CHECK(Points() == "50,100 150,100 100,158");
}

TEST_CASE_FIXTURE(Host, "a new kind replaces the old one, and starts detached") {
    Show(Object->CreateDistance(&Ratio, 100, 8, 8, 2, 100, 100));
    CHECK(Object->CreateEllipse(&Ratio, 100, 60, 8, 8, 2, 100, 100));
    CHECK(Object->GetKind() == 15);
    CHECK(Notes.Entities.empty());
    // Seven removals and no addition: the distance is taken out, and the ellipse is not yet shown.
    CHECK(Shapes.TakeLog() == "-line -rectangle -line -line -line -rectangle -rectangle");
}
