// What the portable tests need from the native build.

#include <memory>
#include <thread>

#include "tests/faults/allocation_fault.h"
#include "tests/headless/headless.h"
#include "tests/support/apartment.h"
#include "tests/support/host.h"

// Draws the shape on a fresh memory DC and reports the first recorded stroke; later strokes are
// ignored. A shape that draws nothing gives an empty Drawing.
Drawing DrawingOf(MIRT_image::iDISPLAY_ENTITY& shape) {
    const MIRT_image::MemoryDC dc(CreateCompatibleDC(nullptr));
    shape.DrawClipped(dc.get(), &Everywhere, nullptr);
    if (headless::StrokesOn(dc.get()).empty()) return {};
    const headless::Stroke& stroke = headless::StrokesOn(dc.get()).front();
    return {stroke.Call, stroke.Coordinates, stroke.Pen.lopnColor,
            static_cast<int>(stroke.Pen.lopnStyle)};
}

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    return DllGetClassObject(clsid, iid, object);
}

HRESULT CanUnloadNow() { return DllCanUnloadNow(); }

/// There are no apartments here to enter.
void* StartThread(void (*run)(void*, bool), void* argument) {
    // The caller owns the thread and must hand the pointer to JoinThread once.
    return new std::thread(run, argument, true);
}

void JoinThread(void* thread) {
    // Takes ownership, so the thread object is deleted after the join; deleting it while still
    // joinable would end the process.
    const std::unique_ptr<std::thread> joined(static_cast<std::thread*>(thread));
    joined->join();
}

void GiveWay() { std::this_thread::yield(); }

namespace {

/// Ends the run at the first test case that leaves a handle behind.
struct LeakListener : doctest::IReporter {
    explicit LeakListener(const doctest::ContextOptions&) {}

    // Kept because the statistics given to test_case_end carry no name.
    void test_case_start(const doctest::TestCaseData& test) override { Name = test.m_name; }
    void test_case_end(const doctest::CurrentTestCaseStats&) override {
        // Disarming comes first: a strike left over from this case could otherwise hit the next
        // one, or the allocation of the message below.
        AllocationFault.Disarm();
        headless::GdiFault.Disarm();
        headless::RegistryFault.Disarm();
        // Runs after the locals of the test case are gone, so handles held by its smart pointers
        // are already released.
        if (headless::LiveHandles() + headless::OpenKeys() == 0) return;
        headless::Abort(("a handle was leaked by: " + Name).c_str());
    }

    // The interface declares the remaining callbacks pure virtual, so they need bodies even though
    // the leak check ignores them.
    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}

    std::string Name;
};

}  // namespace

// A listener runs beside whichever reporter is chosen, so the leak check needs no command line
// option.
REGISTER_LISTENER("leaks", 1, LeakListener);
