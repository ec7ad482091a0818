/*
 * Checks how distances and arrows are drawn, hit, dragged, turned and scaled, and what they leave
 * behind when a container refuses an entity. The fixtures show one object each, and the tests
 * compare its points, its caption and the entities recorded in Shapes. In the container's log, ~
 * marks a replacement, + an addition, - a removal and ! a refusal. Traced coordinates lie one
 * below the object's own, so the point (50, 100) is drawn at 49,99.
 */
#include "tests/support/host.h"
#include "visual_object/kinds/arrow.h"

using namespace MIRT_image_impl;

namespace {

/// From (50, 100) to (150, 100), with its caption at (100, 160).
struct Distance : Host {
    // Indexes into Shapes.Entities, so the order must stay that in which the object attaches its
    // entities. Count is 7, the number with everything attached.
    enum Shape { Leader, Outline1, Outline2, Line, End2, End1, CaptionBox, Count };

    Distance() { Show(Object->CreateDistance(&Ratio, 100, 10, 10, 2, 100, 100)); }
};

/// From its tip at (100, 100) to (200, 100).
struct Arrow : Host {
    enum Shape { Outline1, Outline2, Line, Head, Tail, Tip, Count };

    // The 10 and 20 are the breadth and length of the head, as its traced polygon shows.
    Arrow() { Show(Object->CreateArrow(nullptr, 100, 10, 20, 0, 150, 100)); }
};

}  // namespace

TEST_CASE_FIXTURE(Distance, "a line lies between two black outlines, on its flatter axis") {
    CHECK(Trace(Shapes, Line) == "line 49,99 149,99");
    CHECK(Trace(Shapes, Outline1) == "line 49,98 149,98");
    CHECK(Trace(Shapes, Outline2) == "line 49,100 149,100");
    // Moves the end to (52, 130.7), which is drawn at 51,129. The line now runs 2 across and 30.7
    // down, so the outlines lie beside it in x instead of y.
    CHECK(Drag(150, 100, -98, 30.7));
    CHECK(Trace(Shapes, Line) == "line 49,99 51,129");
    CHECK(Trace(Shapes, Outline1) == "line 48,99 50,129");

    Object->SetPenColor(Red);
    CHECK(DrawingOf(*Shapes.Entities[Line]).PenColor == Red);
    CHECK(DrawingOf(*Shapes.Entities[Outline2]).PenColor == Black);
    CHECK(DrawingOf(*Shapes.Entities[Leader]).PenColor == White);
    CHECK(DrawingOf(*Shapes.Entities[Leader]).PenStyle == PS_DOT);
}

TEST_CASE_FIXTURE(Distance, "a line is hit within a band that selection widens") {
    // The band reaches 1 to each side of the line, and 3 once the line is selected.
    CHECK(Object->HitTest(80, 101));
    CHECK(!Object->HitTest(80, 101.1));
    CHECK(Object->SetSelected(true, true)->HitTest(80, 103));
    CHECK(!Object->HitTest(80, 103.1));
    CHECK(!Object->SetVisible(false)->HitTest(80, 100));
    // The line is still hidden, yet a point 7 beyond its end at 150 is hit, farther out than the
    // band of 3 reaches.
    CHECK(Object->HitTest(157, 100));
}

TEST_CASE_FIXTURE(Distance, "an end stops at the minimum length, exactly where it was") {
    CHECK(Drag(150, 100, -80, 0));
    CHECK(Caption() == L"20");
    CHECK(Points() == "50,100 70,100 60,160");

    // 0.1 has no exact binary form, so an end moved away and back by arithmetic could miss its old
    // place by a rounding error.
    CHECK(Object->SetXY(0.1, 0.1));
    const Edges before = Bounds();
    const int calls = Ratio.Calls;
    // The drag succeeds but reports that it moved by nothing, and the callback is not asked for a
    // measurement.
    CHECK(Drag(10, 0, -1.3, 7.7));
    CHECK(Offsets == Pair{0, 0});
    CHECK(Bounds() == before);
    CHECK(Ratio.Calls == calls);
}

TEST_CASE_FIXTURE(Distance, "an end whose handle is refused ends the drag where it was") {
    for (const Fault::Span span : {Fault::Once, Fault::FromThereOn}) {
        // The first exchange of a drag is that of a handle, so the refusal comes before any line
        // has been replaced.
        Shapes.Refusal.Arm(1, span);
        CHECK(!Drag(150, 103, 30, 0));
        Shapes.Refusal.Disarm();
        CHECK(Points() == "50,100 150,100 100,160");
        CHECK(Caption() == L"100");
    }
}

TEST_CASE_FIXTURE(Host, "a mirrored line exchanges the coordinates of its ends exactly") {
    // Mirrored about its midpoint, 50.2 would land on 150.20000000000002, 150.2
    // on 50.19999999999999.
    Show(Object->CreateDistance(&Ratio, 100, 8, 8, 2, 100.2, 100));
    CHECK(Object->FlipX());
    CHECK(Bounds() == Edges{50.2, 100, 150.2, 100});
    CHECK(Points() == "150.2,100 50.2,100 100.2,158");
    CHECK(Object->RotateLeft());
    const Edges turned = Bounds();
    CHECK(Object->FlipY());
    CHECK(Bounds() == turned);
}

TEST_CASE_FIXTURE(Distance, "a distance is measured in whole pixels, and only by drags") {
    CHECK(Drag(80, 100, 0.2, 0));
    CHECK(Caption() == L"100");

    Ratio.ScaleX = 2;
    Ratio.ScaleY = 2.25;
    // The line was moved by 0.2 before, so its end goes from 150.2 to -10.7, which is 60.9 left of
    // the other end and 40.9 above it. The extents drop the fractions, and the caption is the root
    // of (60 * 2)² + (40 * 2.25)², which is 150.
    CHECK(Drag(150, 100, -160.9, -40.9));
    CHECK(Ratio.Extents == Pair{60, 40});
    CHECK(Object->ScaleX(0.5));
    CHECK(Caption() == L"150");

    Show(Object->CreateDistance(&Ratio, 10.5, 2, 2, 0, 100, 100));
    // Creation uses the length as given, 10.5 * 2 = 21, while the drag below measures 10 whole
    // pixels and gives 20.
    CHECK(Caption() == L"21");
    CHECK(Drag(100, 100, 1, 0));
    CHECK(Caption() == L"20");
}

TEST_CASE_FIXTURE(Distance,
                  "turning, mirroring and scaling carry the caption and measure nothing") {
    // An operation that asked this callback would fail, so each success below shows that nothing
    // was measured.
    Ratio.Behaviour = TestRatio::Refuses;
    CHECK(Object->RotateLeft());
    // A quarter turn about (100, 100) takes an offset (x, y) to (y, -x): the caption's (0, 60)
    // becomes (60, 0).
    CHECK(Points() == "100,150 100,50 160,100");
    CHECK(Shapes.TakeLog() == "~rectangle ~rectangle ~line ~line ~line ~rectangle ~line");
    CHECK((Object->FlipX() && Object->FlipY()));
    CHECK(Points() == "100,50 100,150 40,100");
    CHECK(Object->RotateRight());
    CHECK(Object->ScaleX(2));
    CHECK(Points() == "200,100 0,100 100,40");
    // The ends keep their sides at half the distance, 200 to 150 and 0 to 50, while the caption
    // crosses the line from 40 to 130.
    CHECK(Object->Scale(-0.5));
    CHECK(!Object->Scale(0));
    CHECK(Points() == "150,100 50,100 100,130");
    CHECK(Caption() == L"100");
}

TEST_CASE_FIXTURE(Distance, "the leader line meets the line at its nearest point") {
    CHECK(Trace(Shapes, Leader) == "line 100,100 100,160");
    CHECK(Drag(100, 160, 20, 0));
    CHECK(Trace(Shapes, Leader) == "line 120,100 120,160");
    CHECK(Drag(120, 160, 100, 0));
    // The caption is now at x 220, past the end at 150, so the leader starts from that end.
    CHECK(Trace(Shapes, Leader) == "line 150,100 220,160");
    // Both calls were made when the object was created; dragging the caption asks for none.
    CHECK(Ratio.Calls == 2);
    CHECK(BoundingRect()[0] == 50);
    CHECK(BoundingRect()[2] > 220);
}

TEST_CASE_FIXTURE(Distance, "a pair of outlines is placed whole or not at all") {
    // The fourth exchange is that of the second outline, after two handles and the first outline.
    // A line is then taken out, so that no outline stands alone.
    Shapes.Refusal.Arm(4);
    CHECK(!MoveBy(1, 0));
    CHECK(Shapes.TakeLog().starts_with(
        "~rectangle ~rectangle ~line ~line! -line ~line +line -line +line"));
    Object->SetVisible(false);
    CHECK(Error() == "");
    CHECK(MoveBy(1, 0));
    // The next successful move brings back all 7 entities, even while the object is hidden.
    CHECK(Shapes.Entities.size() == Count);

    Shapes.TakeLog();
    Shapes.Refusal.Arm(2);
    CHECK(!Object->Detach());
    CHECK(Shapes.TakeLog() == "-line -line! -line");
}

TEST_CASE_FIXTURE(Arrow, "an arrow's head follows its line, its colour and its visibility") {
    // The line ends at 99, and the head's point lies 5 beyond it, at 94. The bounding rectangle
    // below takes no account of that or of the head's breadth.
    CHECK(Trace(Shapes, Head) == "polygon 94,99 114,104 114,94 94,99");
    CHECK(Points() == "200,100 100,100");
    CHECK(BoundingRect() == Edges{100, 100, 200, 100});

    CHECK(Object->FlipX());
    CHECK(Trace(Shapes, Head) == "polygon 204,99 184,94 184,104 204,99");
    Object->SetPenColor(Red);
    CHECK(Shapes.Entities[Head]->GetBkColor() == Red);
    CHECK(DrawingOf(*Shapes.Entities[Head]).PenColor == Black);
    CHECK(Object->SetCaptionText(L"none")->GetCaptionText() == nullptr);
}

TEST_CASE_FIXTURE(Arrow, "an arrow's head is hit until the arrow is selected") {
    // In the object's coordinates the head runs from its point at (95, 100) to a base at x 115
    // that reaches 5 to each side, so 4 off the axis is a hit there. At x 97 it reaches only 0.5,
    // and 1 off the axis misses.
    CHECK(Object->HitTest(115, 104));
    CHECK(!Object->HitTest(97, 99));
    CHECK(!Object->SetSelected(true, true)->HitTest(115, 104));
    CHECK(Shapes.TakeLog() ==
          "-line -line +line +line -line +line -polyline +polyline -rectangle +rectangle");
    CHECK(Trace(*Shapes.Entities.back()) == "rectangle 98,98 101,101");
}

TEST_CASE_FIXTURE(Arrow, "a refused head fails the operation, and leaves on Detach all the same") {
    // The sixth exchange is that of the head, after two handles, two outlines and the line.
    Shapes.Refusal.Arm(6);
    CHECK(!MoveBy(1, 0));
    CHECK(Shapes.TakeLog().find("~line ~polyline! -line") != std::string::npos);
    CHECK(Object->Detach());
    CHECK(Shapes.Entities.empty());
}

TEST_CASE_FIXTURE(Arrow, "an arrow of length 0 attaches without a head") {
    Show(Object->CreateArrow(nullptr, 0, 10, 20, 0, 150, 100));
    // A line without length gives a head no direction, so 5 of the 6 entities remain.
    CHECK(Shapes.Entities.size() == Count - 1);
}

TEST_CASE("set-all and the pen's style, which only the library's own interface has, reach a line") {
    RecordingContainer shapes;
    OvlVisualObjectArrow arrow(100, {10, 20}, 2, {150, 100});
    REQUIRE(arrow.VObjectAttach(nullptr, shapes.Ref()));
    arrow.Pen.PenSetStyle(PS_DOT);
    CHECK(DrawingOf(*shapes.Entities[Arrow::Line]).PenStyle == PS_DOT);

    for (const double x : {160, 170}) CHECK(arrow.VObjectSetAll(x, 100, true, true, true, true));
    CHECK(arrow.VObjectGetChecked());
    // The handle at the tail: the centre at 170 plus half the length of 100 gives 220, drawn at
    // 219, the middle of the 7 pixels from 216 to 222.
    CHECK(Trace(*shapes.Entities.back()) == "rectangle 216,96 223,103");
}
