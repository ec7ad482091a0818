/*
 * Drives the two kinds that consist of one point and a caption, and the marker that grows under
 * selection. A drag in the fixtures first calls HitTestParts, which marks the part under the
 * press, and then Drag, which moves what is marked; calling Drag alone relies on the mark left by
 * an earlier press. Results are read back from the export, from the recorded shapes and from the
 * container's log, which the fixtures empty once they are set up.
 */
#include "tests/support/host.h"
#include "visual_object/elements/marker.h"

using namespace MIRT_image_impl;

namespace {

/// At (100, 100), with its caption at (100, 158).
struct Density : Host {
    // Indexes into Shapes.Entities, in the order of creation.
    enum Shape { Leader, Handle, CaptionBox };

    Density() {
        Show(Object->CreateDensity(nullptr, 8, 8, 2, 100, 100));
        Object->SetCaptionText(L"42");
        // Show has emptied the log already; this drops whatever setting the caption text adds to
        // it.
        Shapes.TakeLog();
    }
};

/// At (100, 100), with its caption at (100, 150).
struct CallOut : Host {
    enum Shape { Leader, Head };

    CallOut() { Show(Object->CreateCallOut(nullptr, 10, 20, 2, 100, 100)); }
};

}  // namespace

TEST_CASE("a marker grows while it is selected, once") {
    // The width is 6, and the growth counts on both sides: 6 + 2 * 2 = 10 when selected, and 6 + 2
    // * 5 = 16 after F_SetGrow(5). Selecting again through VObjectSetAll must not add it twice.
    MarkerOf<Density, 0> marker({{5, 4, 2}, {10, 20}});
    CHECK(marker.VObjectGetWidth() == 6);
    CHECK(marker.VObjectSetSelected(true, true).VObjectGetWidth() == 10);
    CHECK(marker.VObjectSetAll(11, 20, true, true, true, false));
    CHECK(marker.VObjectGetWidth() == 10);
    CHECK(marker.F_SetGrow(5));
    CHECK(marker.VObjectGetWidth() == 16);
    CHECK(marker.VObjectSetSelected(false, true).VObjectGetWidth() == 6);
}

TEST_CASE_FIXTURE(Density, "without the select mode a handle grows only for the hit test") {
    CHECK(Object->GetWidth() == 9);
    // 106 lies beyond the drawn edge at 104, but within the grown handle, which ends at 106.
    CHECK(Object->SetSelected(true, false)->HitTest(106, 100));
    CHECK(Trace(Shapes, Handle) == "rectangle 95,95 104,104");
    Object->SetSelected(true, true);
    // The selection has changed the order of the shapes, so the handle is looked up at the end and
    // not by its index.
    CHECK(Trace(*Shapes.Entities.back()) == "rectangle 93,93 106,106");
}

TEST_CASE_FIXTURE(Density, "the point takes its caption along, and a marked caption goes alone") {
    CHECK(Drag(100, 100, 10, 5));
    CHECK(Points() == "110,105 110,163");
    // This puts the caption exactly on the point, where a press could mean either. The miss at (0,
    // 0) then clears the mark.
    CHECK(Drag(110, 163, 0, -58));
    CHECK(!Drag(0, 0, 1, 1));

    double dx = 1;
    double dy = 0;
    // Without HitTestParts nothing is marked, so the point moves and its caption with it. The
    // press below does mark a part, the caption wins, and it leaves alone.
    CHECK(Object->Drag(110, 105, &dx, &dy));
    CHECK(Points() == "111,105 111,105");
    CHECK(Drag(111, 105, 40, 0));
    CHECK(Points() == "111,105 151,105");
    CHECK(Trace(Shapes, Leader) == "line 111,105 151,105");
    CHECK(BoundingRect()[0] == 111);
}

TEST_CASE_FIXTURE(Density, "a point that is not a number takes the mark off the caption") {
    CHECK(Drag(100, 158, 0, -58));
    CHECK(Points() == "100,100 100,100");
    // The mark is still on the caption here. If NAN left it there, the drag below would give
    // "100,100 110,100".
    Object->HitTestParts(NAN, 100);
    double dx = 10;
    double dy = 0;
    CHECK(Object->Drag(100, 100, &dx, &dy));
    CHECK(Points() == "110,100 110,100");
}

TEST_CASE_FIXTURE(Density, "a hidden caption stays hidden while its object comes and goes") {
    Object->SetCaptionVisible(false)->SetVisible(false)->SetVisible(true)->SetSelected(true, true);
    CHECK(VisibleShapes() == 1);
    CHECK(!Note().IsVisible());
    // Hiding the caption does not take it out of the hit test.
    CHECK(Object->HitTest(100, 158));
    Object->SetCaptionVisible(true);
    CHECK(VisibleShapes() == 3);
}

TEST_CASE_FIXTURE(Density, "a leader line that cannot be raised fails the selection") {
    // Refuses the second call counted from here, which has to leave the object unselected.
    Shapes.Refusal.Arm(2);
    Object->SetSelected(true, true);
    CHECK(Error() ==
          "VisualObjectImplementationObjectAndTextBasis::I_VObjectSetSelected(...) error");
    CHECK(!Object->GetSelected());
}

TEST_CASE_FIXTURE(CallOut, "the leader line and the head keep up with every way of moving") {
    CHECK(Trace(Shapes, Head) == "polygon 100,100 95,120 105,120 100,100");
    CHECK(MoveBy(10, 20));
    CHECK(Shapes.TakeLog() == "~rectangle ~rectangle");
    CHECK(Trace(Shapes, Leader) == "line 110,120 110,170");
    CHECK(Trace(Shapes, Head) == "polygon 110,120 105,140 115,140 110,120");

    // A hundred half pixels must add up to 50, from 110 to 160; truncating at each step would
    // leave the line where it was.
    for (int step = 0; step < 100; ++step) MoveBy(0.5, 0);
    CHECK(Trace(Shapes, Leader) == "line 160,120 160,170");
    for (int step = 1; step <= 20; ++step) Object->SetXY(160, 120 + step * 0.5);
    CHECK(Trace(Shapes, Leader) == "line 160,130 160,180");
    Object->SetX(10)->SetY(20);
    CHECK(Trace(Shapes, Leader) == "line 10,20 10,70");
    CHECK(Trace(Shapes, Head) == "polygon 10,20 5,40 15,40 10,20");
}

TEST_CASE_FIXTURE(CallOut,
                  "the head turns to the caption, and is gone while that lies on the point") {
    CHECK(Object->HitTest(100, 110));
    // The head counts as a hit, yet a press on it drags nothing.
    CHECK(!Drag(100, 110, 1, 1));
    CHECK(Drag(100, 150, 50, -50));
    CHECK(Trace(Shapes, Head) == "polygon 100,100 120,105 120,95 100,100");
    // With the caption on the point there is no direction to turn the head to, so it is taken
    // away.
    CHECK(Drag(150, 100, -50, 0));
    CHECK(Shapes.TakeLog().ends_with("~line -polyline"));
}

TEST_CASE_FIXTURE(CallOut, "a new head is hidden with the caption") {
    Object->SetCaptionVisible(false);
    // New shapes start out visible, so a head made anew has to be given the hidden state of the
    // caption.
    CHECK(Drag(100, 100, 5, 5));
    Object->SetPenColor(Red)->SetSelected(true, true)->SetVisible(false);
    CHECK(VisibleShapes() == 0);
}

TEST_CASE_FIXTURE(CallOut, "a refused head fails the drag") {
    // The third call is the one for the head, marked with "!" in the log below.
    Shapes.Refusal.Arm(3);
    CHECK(!Drag(100, 150, 5, 5));
    CHECK(Shapes.TakeLog().starts_with("~rectangle ~line ~polyline! -line"));
}
