/*
 * Arms a fault on a chosen GDI call or allocation, then checks that the shapes and notes report
 * the failure as a null, a false or a fallback value. Arm takes the number of the call to strike,
 * counted from there, so it comes right before the call under test, after the handles it needs are
 * made. One case arms nothing and counts measurements instead.
 */
#include "display/note_factory.h"
#include "display/shape_factory.h"
#include "tests/faults/allocation_fault.h"
#include "tests/headless/headless.h"
#include "tests/support/drawing.h"

using namespace MIRT_image;
using headless::GdiFault;

TEST_CASE("an entity keeps its pen or font when GDI makes no copy") {
    const UniquePen green = MakePen(PS_SOLID, Green);
    const ShapePtr line =
        DrwShapeFactory<eSHAPE_LINE>::CreateShape(MakePen(PS_SOLID, Red).get(), 0, 0, 9, 9);
    GdiFault.Arm(1);
    CHECK(!line->SetPen(green.get()));
    CHECK(DrawingOf(*line).PenColor == Red);

    const UniqueFont font = MakeTestFont();
    const NotePtr note = DrwNoteFactory::CreateNote(font.get(), L"a", 0, 0);
    GdiFault.Arm(1);
    CHECK(!note->SetFont(font.get()));
    // The refused font must leave the old one usable, as SetText measures with it.
    CHECK(note->SetText(L"b").GetText() == std::wstring(L"b"));
}

TEST_CASE("factories answer null for want of a handle or of memory") {
    const UniquePen pen = MakePen(PS_SOLID, Red);
    const UniqueFont font = MakeTestFont();
    for (Fault* fault : {&GdiFault, &AllocationFault}) {
        fault->Arm(1);
        CHECK(!DrwShapeFactory<eSHAPE_ELLIPSE>::CreateShape(pen.get(), {0, 0, 9, 9}));
        // A strike is spent once it fires, so the second factory needs its own.
        fault->Arm(1);
        CHECK(!DrwNoteFactory::CreateNote(font.get(), L"a", 0, 0));
    }
}

TEST_CASE("drawing fails without a region, a device context or a bitmap") {
    const ShapePtr line =
        DrwShapeFactory<eSHAPE_LINE>::CreateShape(MakePen(PS_SOLID, Red).get(), 0, 0, 4, 4);
    const MemoryDC dc(CreateCompatibleDC(nullptr));
    GdiFault.Arm(1);
    CHECK(!line->DrawClipped(dc.get(), &Everywhere, nullptr));
    // A failed region must stop the drawing before any stroke, not let it go on unclipped.
    CHECK(headless::StrokesOn(dc.get()).empty());

    std::vector<BYTE> buffer(48);
    // One DrawToBuffer makes several GDI calls; failing the second and then the third stops it at
    // two different steps.
    for (const int call : {2, 3}) {
        GdiFault.Arm(call);
        CHECK(!line->DrawToBuffer(buffer.data(), nullptr));
        CHECK(line->GetErrorText() == std::string());
    }
}

TEST_CASE("a new note measures its text once") {
    // Measurements is a running total, so only the difference counts.
    const long before = headless::Measurements;
    CHECK(DrwNoteFactory::CreateNote(MakeTestFont().get(), L"a", 0, 0));
    CHECK(headless::Measurements - before == 1);
}

TEST_CASE("a note that cannot copy or measure a text says so, and throws nothing") {
    const UniqueFont font = MakeTestFont();
    const NotePtr note = DrwNoteFactory::CreateNote(font.get(), L"a", 0, 0);
    const unsigned height = note->GetHeight();
    const std::wstring longer(40, L'x');  // Too long to be kept without memory of its own.

    AllocationFault.Arm(1);
    CHECK(note->SetText(longer.c_str()).GetText() == std::wstring(L"a"));
    CHECK(note->GetHeight() == height);

    GdiFault.Arm(1);
    CHECK(note->SetText(L"b").GetHeight() == 0);
    // The strike is spent, and setting the same text again must measure it afresh, not keep the
    // height of 0.
    CHECK(note->SetText(L"b").GetHeight() == height);

    GdiFault.Arm(2);  // The first makes the note's own font.
    CHECK(!DrwNoteFactory::CreateNote(font.get(), L"a", 0, 0));
    // Shows that the null came from the second call and not from some earlier failure.
    CHECK(GdiFault.HasFired());
}
