/*
 * Runs the class's self-registration, allocator start-up, object creation and text export while
 * chosen calls are made to fail. The registration tests work on the global in-memory Registry and
 * module path, which EmptyRegistry resets in its constructor, so a fresh fixture means a fresh
 * registry. Faults are armed by the number of the call that is to fail, straight before the call
 * under test, since earlier calls would otherwise count. Each test then checks both the reported
 * failure and what was left behind.
 */
#include <olectl.h>

#include "com/units.h"
#include "tests/faults/allocation_fault.h"
#include "tests/headless/headless.h"
#include "tests/support/host.h"

using headless::Registry;
using headless::RegistryFault;

namespace {

struct EmptyRegistry {
    EmptyRegistry() {
        // Only the CLSID root exists at the start, and it must outlive unregistration, which is
        // why a clean registry has size 1 in the tests below.
        Registry = {{"CLSID", {}}};
        headless::ModulePath = "C:\\visualobject.dll";
    }

    // Sums the values over all keys, so a key without values, such as CLSID itself, adds nothing.
    // A full registration comes to 10.
    static std::size_t ValueCount() {
        std::size_t count = 0;
        for (const auto& key : Registry) count += key.second.size();
        return count;
    }

    const std::string Clsid = "{5E0B7C52-8D3A-4F61-9B27-C41A6E93D0F8}";
    const std::string ClassKey = "CLSID\\" + Clsid;
};

}  // namespace

TEST_CASE_FIXTURE(EmptyRegistry,
                  "registration writes the class's keys, and takes them away again") {
    // Nothing is registered yet, so this also checks that removing absent keys counts as success.
    CHECK(DllUnregisterServer() == S_OK);
    CHECK(DllRegisterServer() == S_OK);
    const std::string description = "ZORADAD - Visual Object";
    const decltype(Registry) expected{
        {"CLSID", {}},
        {ClassKey, {{"", description}}},
        {ClassKey + "\\InprocServer32",
         {{"", "C:\\visualobject.dll"}, {"ThreadingModel", "Apartment"}}},
        {ClassKey + "\\ProgID", {{"", "ZORADAD.VisualObject.1"}}},
        {ClassKey + "\\VersionIndependentProgID", {{"", "ZORADAD.VisualObject"}}},
        {"ZORADAD.VisualObject", {{"", description}}},
        {"ZORADAD.VisualObject\\CLSID", {{"", Clsid}}},
        {"ZORADAD.VisualObject\\CurVer", {{"", "ZORADAD.VisualObject.1"}}},
        {"ZORADAD.VisualObject.1", {{"", description}}},
        {"ZORADAD.VisualObject.1\\CLSID", {{"", Clsid}}}};
    CHECK(Registry == expected);

    // Indexing creates a subkey that registration never wrote. Unregistration has to take it
    // along, leaving CLSID alone.
    Registry[ClassKey + "\\ProgID\\Added"];
    CHECK(DllUnregisterServer() == S_OK);
    CHECK(Registry.size() == 1);
}

TEST_CASE("a key that cannot be written or deleted is reported, and the others are still done") {
    // Whichever of the first 20 calls fails, exactly one of the 10 values is lost: 9 remain, so
    // the work went on after the failure.
    for (long call = 1; call <= 20; ++call) {
        const EmptyRegistry registry;
        RegistryFault.Arm(call);
        CHECK(DllRegisterServer() == SELFREG_E_CLASS);
        CHECK(EmptyRegistry::ValueCount() == 9);
    }
    for (long call = 1; call <= 18; ++call) {
        const EmptyRegistry registry;
        REQUIRE(DllRegisterServer() == S_OK);
        RegistryFault.Arm(call);
        CHECK(DllUnregisterServer() == SELFREG_E_CLASS);
        // Each of the three trees counts 1 if its top key survived. A sum of 1 means that one
        // failed deletion spared one tree and the other two are gone.
        CHECK(Registry.count(registry.ClassKey) + Registry.count("ZORADAD.VisualObject") +
                  Registry.count("ZORADAD.VisualObject.1") ==
              1);
    }
}

TEST_CASE_FIXTURE(EmptyRegistry,
                  "a module path that is missing, cut off or garbled registers nothing") {
    // The fixture is built once for all three paths, so a key written for one path would also fail
    // the size check of the next.
    for (const std::string& path :
         {std::string(), std::string(512, 'x'), std::string("C:\\d?\\a.dll")}) {
        headless::ModulePath = path;
        CHECK(DllRegisterServer() == SELFREG_E_CLASS);
        CHECK(Registry.size() == 1);
    }
}

TEST_CASE("the task allocator is held from the first initialisation to the last finalisation") {
    // One initialisation is already outstanding when the test starts: this pair cancels out and
    // still leaves one reference.
    Umirtalloclib_Initialize();
    Umirtalloclib_Finalize();
    CHECK(headless::AllocatorReferences() == 1);
    Umirtalloclib_Finalize();
    CHECK(headless::AllocatorReferences() == 0);
    // Takes back the reference that the second finalisation gave up, so the allocator's count ends
    // as it began.
    Umirtalloclib_Initialize();
    CHECK(headless::AllocatorReferences() == 1);
}

TEST_CASE_FIXTURE(Host, "a creation that fails keeps the old object and the new callback") {
    Show(Object->CreateDistance(nullptr, 100, 8, 8, 2, 100, 100));
    AllocationFault.Arm(1);
    CHECK(!Object->CreateAngle(&Ratio, 90, 8, 8, 2, 0, 0));
    CHECK(Error() == "initialization-error");
    // The old distance of 100 still answers at its end, 150, and a drag by 10 measures 110.
    CHECK(Drag(150, 100, 10, 0));
    CHECK(Caption() == L"110");

    // Starts as a non-null pointer, so the check for null below proves that the failing call
    // cleared it.
    void* object = this;
    const auto factory = MakeFactory();
    AllocationFault.Arm(1);
    CHECK(factory->CreateInstance(nullptr, IID_IUnknown, &object) == E_OUTOFMEMORY);
    CHECK(object == nullptr);
}

TEST_CASE("an export that runs out of memory answers 0 with the message, and writes nothing") {
    for (const KindSample& kind : KindSamples) {
        CAPTURE(std::string(kind.Name));
        Host host;
        host.Show(kind.Create(*host.Object, &host.Ratio));
        host.Object->SetCaptionText(L"caption");
        const int length = host.Object->WriteText(nullptr, 1, 1, 0, 0);
        CHECK(length > 0);
        // One element more than the length, for the terminator, and filled with '#' so that any
        // write by a failing call shows.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'#');
        // A null buffer only asks for the length, yet it has to report the lack of memory just as
        // a real one does.
        for (wchar_t* buffer : {static_cast<wchar_t*>(nullptr), text.data()}) {
            AllocationFault.Arm(1);
            CHECK(host.Object->WriteText(buffer, 1, 1, 0, 0) == 0);
            CHECK(AllocationFault.HasFired());
            CHECK(host.Error() == "std::bad_alloc");
        }
        CHECK(text == std::wstring(text.size(), L'#'));
        CHECK(host.Object->WriteText(text.data(), 1, 1, 0, 0) == length);
        CHECK(host.Error() == "");
        // The first zero sits right behind the text, so the returned length leaves out the
        // terminator.
        CHECK(text.find(L'\0') == static_cast<std::size_t>(length));
    }
}
