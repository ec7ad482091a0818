/*
 * Checks the DLL as Windows and its hosts see it: by its export table, through the registry and
 * COM, and by the order of its virtual functions. The registry cases change the machine's real
 * entries, so they need the right to write there. Each takes its entries out again at the end, and
 * the last case needs no registration.
 */
#include <olectl.h>

#include <array>

#include "tests/support/host.h"
#include "tests/windows/library.h"

using MIRT_image_com::IID_IVisualObject;

namespace {

std::string LibraryPath() {
    std::array<char, 512> path{};
    GetModuleFileNameA(Library(), path.data(), path.size());
    return path.data();
}

/// Runs regsvr32 on the DLL and answers its exit code.
DWORD RunRegsvr32(const std::string& options) {
    std::string command = "regsvr32 /s " + options + " \"" + LibraryPath() + '"';
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    REQUIRE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process));
    // Stays a failure if the exit code cannot be read.
    DWORD exitCode = 1;
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

}  // namespace

TEST_CASE("the DLL exports its eight entries by name and by ordinal") {
    WORD ordinal = 0;
    for (const char* name :
         {"DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer",
          "@@Ucom_visualobjectlib@Initialize", "@@Ucom_visualobjectlib@Finalize",
          "@@Umirtalloclib@Initialize", "@@Umirtalloclib@Finalize"}) {
        CAPTURE(std::string(name));
        const bool found = Export<void()>(name) != nullptr;
        // An ordinal travels in place of the name pointer. The list is in ordinal order, so the
        // counter gives 1 to 8, and the ninth after the loop must not exist.
        const bool same = Export<void()>(name) == Export<void()>(MAKEINTRESOURCEA(++ordinal));
        CHECK(found);
        CHECK(same);
    }
    CHECK(!GetProcAddress(Library(), MAKEINTRESOURCEA(++ordinal)));
}

TEST_CASE("after regsvr32, COM creates the object by its ProgID, aggregated or not") {
    REQUIRE(RunRegsvr32("") == 0);
    REQUIRE(CoInitialize(nullptr) == S_OK);
    for (const wchar_t* progId : {L"ZORADAD.VisualObject", L"ZORADAD.VisualObject.1"}) {
        CLSID clsid{};
        void* found = nullptr;
        REQUIRE(CLSIDFromProgID(progId, &clsid) == S_OK);
        REQUIRE(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IVisualObject, &found) ==
                S_OK);
        const ComPtr<IVisualObject> object(static_cast<IVisualObject*>(found));
        CHECK(object->CreateTextBox(nullptr, 1, 2));

        // An aggregated object may be asked for nothing but IUnknown when it is created. The first
        // object plays the outer one here, and outlives the inner, whose own count must fall to 0
        // at once.
        REQUIRE(CoCreateInstance(clsid, object.get(), CLSCTX_INPROC_SERVER, IID_IUnknown, &found) ==
                S_OK);
        CHECK(static_cast<IUnknown*>(found)->Release() == 0);
    }
    CoUninitialize();

    CHECK(RunRegsvr32("/u") == 0);
    CLSID clsid{};
    CHECK(FAILED(CLSIDFromProgID(L"ZORADAD.VisualObject", &clsid)));
}

TEST_CASE("unregistering fails while a subkey cannot be named in the code page") {
    // The letters are Chinese, Cyrillic and Hebrew, so that a single legacy code page is unlikely
    // to hold them all.
    const wchar_t* const path = L"ZORADAD.VisualObject\\\u4E2D\u0416\u05D0";
    HKEY key = nullptr;
    REQUIRE(RegCreateKeyW(HKEY_CLASSES_ROOT, path, &key) == ERROR_SUCCESS);
    RegCloseKey(key);
    auto* const unregister = Export<decltype(DllUnregisterServer)>("DllUnregisterServer");
    CHECK(unregister() == SELFREG_E_CLASS);
    RegDeleteKeyW(HKEY_CLASSES_ROOT, path);
    // With the odd subkey gone, the failed attempt must not stand in the way of a new one.
    CHECK(unregister() == S_OK);
}

TEST_CASE("the methods that hosts call by their place are in their places") {
    const ComPtr<IVisualObject> object = MakeObject();
    // An object begins with the pointer to its table of virtual functions. Slots count from 0,
    // with the three of IUnknown first, and the object itself is passed as the first argument. A
    // method added or moved before these would shift them.
    void** const slots = *reinterpret_cast<void***>(object.get());
    using CreateTextBox = bool STDMETHODCALLTYPE(IVisualObject*, iCLIENT_RATIO*, double, double);
    using GetDouble = double STDMETHODCALLTYPE(IVisualObject*);
    using GetRect = void STDMETHODCALLTYPE(IVisualObject*, double*, double*, double*, double*);

    CHECK(reinterpret_cast<CreateTextBox*>(slots[49])(object.get(), nullptr, 10, 20));
    CHECK(object->GetKind() == 7);
    CHECK(reinterpret_cast<GetDouble*>(slots[17])(object.get()) == 20);
    double right = 0;
    reinterpret_cast<GetRect*>(slots[61])(object.get(), nullptr, nullptr, &right, nullptr);
    CHECK(right == 15);
}
