// Takes every kind through one script again and again, each time with a later call failing.

#include "tests/faults/allocation_fault.h"
#include "tests/headless/headless.h"
#include "tests/support/draw_everything.h"
#include "tests/support/host.h"

using headless::GdiFault;

namespace {

// Doubles as the index into the array of faults in RunWithFault, so both must keep the same order.
// ThrowingExchange uses the same fault as ShapeExchange, but the container then throws instead of
// refusing.
enum Failing { ShapeExchange, NoteExchange, ThrowingExchange, GdiCreation, Allocation };

/// Asserts nothing and allocates nothing, since any step may fail.
void RunScript(Host& host, const KindSample& kind, HFONT font, HDC dc) {
    IVisualObject& object = *host.Object;
    // The result is ignored on purpose: if creation fails, the rest of the script runs on an
    // object that may have no kind, which must be harmless too.
    kind.Create(object, &host.Ratio);
    host.Attach();
    object.SetSelected(true, true);
    host.Drag(kind.GripX, kind.GripY, 0.5, 2);
    host.Drag(object.GetRight(), object.GetBottom(), 10, 0);
    host.MoveBy(3, 0.25);
    object.SetX(150)->RotateLeft();
    object.FlipY();
    object.Scale(1.5);
    object.SetPenColor(Red)->SetCaptionText(L"a caption too long to be stored in place");
    object.SetCaptionFont(font)->SetCaptionVisible(false)->SetVisible(false);
    object.SetVisible(true)->SetCaptionVisible(true)->SetSelected(false, true);
    object.WriteText(nullptr, 1, 1, 0, 0);
    DrawEverything(host.Shapes, dc);
    DrawEverything(host.Notes, dc);
    object.Detach();
}

/// Checks that the object lets go of everything, and is good for use afterwards.
void CheckRecovery(Host& host, const KindSample& kind) {
    // Kind 0 means that the script's creation failed. It is made up for here, so that the checks
    // below have an object to work on.
    if (host.Object->GetKind() == 0) REQUIRE(kind.Create(*host.Object, &host.Ratio));
    // The fault is off by now, so Detach has no excuse to fail, even if the script's own Detach
    // did.
    REQUIRE(host.Object->Detach());
    for (RecordingContainer* container : {&host.Notes, &host.Shapes}) {
        container->FreeRefused();
        REQUIRE(container->Entities.empty());
    }
    // The object is detached here, so these setters must work without any container and leave no
    // error behind.
    host.Object->SetVisible(false)->SetPenColor(Green)->SetCaptionFont(MakeTestFont().get());
    REQUIRE(host.Error() == "");
    REQUIRE(host.Attach());
    REQUIRE(host.MoveBy(1, 1));
    // Released while still attached: the object itself has to take its entities out of both
    // containers.
    host.Object.reset();
    REQUIRE(host.Notes.Entities.size() + host.Shapes.Entities.size() == 0);
}

/// Answers whether the script got as far as the fault.
bool RunWithFault(const KindSample& kind, Failing failing, long nth, Fault::Span span,
                  bool recovers) {
    // The font, the context and the host are made before the fault is armed, so their own GDI
    // calls and allocations are neither counted nor failed.
    const MIRT_image::UniqueFont font = MakeTestFont("Courier New");
    const MIRT_image::MemoryDC dc(CreateCompatibleDC(nullptr));
    Host host;
    host.Shapes.RefusesByThrowing = failing == ThrowingExchange;
    Fault& fault = *std::array{&host.Shapes.Refusal, &host.Notes.Refusal, &host.Shapes.Refusal,
                               &GdiFault, &AllocationFault}[failing];
    fault.Arm(nth, span);
    RunScript(host, kind, font.get(), dc.get());
    // Without recovery the fault stays armed through another Attach and the release of the object,
    // so that destruction is tried under failure as well.
    if (!recovers) {
        host.Attach();
        host.Object.reset();
    }
    fault.Disarm();
    if (recovers) CheckRecovery(host, kind);
    // Read after Disarm, so this relies on Disarm keeping the record that the fault fired.
    return fault.HasFired();
}

}  // namespace

TEST_CASE("no failing Exchange, GDI call or allocation breaks an object or leaks a handle") {
    long runs = 0;
    for (const KindSample& kind : KindSamples) {
        for (const Failing failing :
             {ShapeExchange, NoteExchange, ThrowingExchange, GdiCreation, Allocation}) {
            // Tries nth = 1, 2, 3 and so on until a run ends before its nth call. If a run makes
            // 40 such calls, nth = 41 is the last round, and passes without a fault.
            for (long nth = 1, more = true; more; ++nth) {
                INFO(std::string(kind.Name), ", fault ", failing, " at call ", nth);
                RunWithFault(kind, failing, nth, Fault::Once, true);
                RunWithFault(kind, failing, nth, Fault::FromThereOn, true);
                // This run decides whether to go on, because its fault stays armed longest, up to
                // the release of the object.
                more = RunWithFault(kind, failing, nth, Fault::FromThereOn, false);
                // The font and context of RunWithFault are gone when it returns, so any handle
                // left was leaked by the object.
                REQUIRE(headless::LiveHandles() == 0);
                runs += 3;
            }
        }
    }
    MESSAGE(runs, " runs");
}

TEST_CASE("dotted shapes and arrow heads are done without when there is no pen for them") {
    struct Case {
        std::size_t Kind;
        long FailingCall;
        std::size_t Missing;
    };
    // The leader line, the head, the arc and the connectors.
    for (const Case& each : {Case{6, 1, 1}, Case{7, 3, 1}, Case{3, 3, 1}, Case{4, 1, 2}}) {
        Host host;
        host.Show(KindSamples.at(each.Kind).Create(*host.Object, &host.Ratio));
        // The count with all pens in place is the measure. The object is then detached, so that
        // the calls counted by the fault begin with the next Attach.
        const std::size_t count = host.Shapes.Entities.size();
        REQUIRE(host.Object->Detach());
        GdiFault.Arm(each.FailingCall);
        // Attach still succeeds and just places fewer entities: in the last case one failed pen
        // costs two of them.
        CHECK(host.Object->Attach(nullptr, host.Shapes.Ref()));
        CHECK(host.Shapes.Entities.size() == count - each.Missing);
    }
}

TEST_CASE_FIXTURE(Host, "a polygon that has no pen for its sides says so") {
    REQUIRE(CreateTriangle(*Object, &Ratio));
    // The third creation during Attach is the pen for the sides, and unlike the pens in the test
    // above its loss fails the whole Attach.
    GdiFault.Arm(3);
    CHECK(!Object->Attach(nullptr, Shapes.Ref()));
}

TEST_CASE_FIXTURE(Host, "a caption starts without a font when there is none, and takes one later") {
    GdiFault.Arm(1);
    // Creation succeeds without a font, but the Attach below does not until a font has been set.
    CHECK(Object->CreateTextBox(nullptr, 0, 0));
    CHECK(!Object->GetCaptionFont());
    CHECK(!Attach());

    const MIRT_image::UniqueFont font = MakeTestFont();
    GdiFault.Arm(1);
    // The font itself was made before the fault was armed, so it is the setter's own creation that
    // fails. The same call then works, as the fault struck only once.
    CHECK(!Object->SetCaptionFont(font.get())->GetCaptionFont());
    CHECK(Object->SetCaptionFont(font.get())->GetCaptionFont());
    CHECK(Attach());
}
