/*
 * Checks the two angle overlays: one with two legs on a shared vertex, the other between two
 * separate lines. The fixtures start from round coordinates, so expected points can be worked out
 * by hand. Drags pick a part by where they press, and the cases then read the caption, the points
 * or the traced shapes. Points are listed with the figure's own first and the caption's last.
 */
#include "tests/support/host.h"

namespace {

/// Its vertex at (100, 100), its legs to (100, 10) and (190, 100), its caption at (100, 158).
struct Angle : Host {
    // Positions in the shape container, in the order of attaching; Trace takes them as an index.
    enum Shape { Leader, Arc };

    Angle() { Show(Object->CreateAngle(&Ratio, 90, 8, 8, 2, 100, 100)); }
};

/// From (150, 150) to (250, 150) and from (150, 250) to (250, 250), its caption at (200, 200).
struct TwoLines : Host {
    enum Shape { Connector1, Connector2 };

    TwoLines() { Show(Object->CreateAngleBetweenLines(&Ratio, 100, 8, 8, 2, 200, 200)); }
};

}  // namespace

TEST_CASE("an angle runs counter-clockwise from leg 2 to leg 1, in the host's scales") {
    struct Case {
        Host::Pair End1, End2;
        double ScaleX;
        std::wstring Caption;
    };
    // In the first case leg 1 rises 50 over 50, which is 45°. Doubling the x scale makes that 50
    // over 100, or 27°. Exchanging the ends of the 90° case gives the rest of the circle, 270°.
    for (const Case& each : std::initializer_list<Case>{{{150, 50}, {180, 100}, 1, L"45°"},
                                                        {{150, 50}, {180, 100}, 2, L"27°"},
                                                        {{20, 100}, {100, 20}, 1, L"90°"},
                                                        {{100, 20}, {20, 100}, 1, L"270°"},
                                                        {{50, 150}, {150, 50}, 1, L"180°"},
                                                        {{50, 50}, {150, 150}, 0, L"180°"},
                                                        {{100, 20}, {180, 100}, 0, L"90°"}}) {
        Angle angle;
        angle.Ratio.ScaleX = each.ScaleX;
        CHECK(angle.Drag(100, 10, each.End1[0] - 100, each.End1[1] - 10));
        CHECK(angle.Drag(190, 100, each.End2[0] - 190, each.End2[1] - 100));
        CHECK(angle.Caption() == each.Caption);
        CHECK(angle.Ratio.Extents == Host::Pair{0, 0});
    }
}

TEST_CASE_FIXTURE(Angle, "the arc spans the angle at a third of the shorter leg") {
    // A third of 90 is a radius of 30, so the box runs from 70 to 130, plus one because GDI leaves
    // out the right and bottom edges. The arc starts towards leg 2 and ends towards leg 1.
    CHECK(Trace(Shapes, Arc) == "arc 70,70 131,131 130,100 100,70");
    CHECK(Drag(100, 10, 0, 60));
    CHECK(Trace(Shapes, Arc) == "arc 90,90 111,111 130,100 100,90");

    Show(Object->CreateAngle(&Ratio, 0, 8, 8, 2, 100, 100));
    // With legs of no length a line takes the arc's place in the container.
    CHECK(Trace(Shapes, Arc).starts_with("line"));
    CHECK(Object->RotateLeft());
    CHECK(Caption() == L"0°");
}

TEST_CASE_FIXTURE(Angle, "the vertex and a whole leg move the whole angle, and measure nothing") {
    CHECK(Drag(150, 100, 0.2, 30));
    CHECK(Points() == "100.2,40 100.2,130 190.2,130 100.2,188");
    CHECK(Drag(100, 130, -0.1, -30));
    CHECK(Points() == "100.1,10 100.1,100 190.1,100 100.1,158");
    // The count is still 2 after both drags, so neither asked for the ratio again.
    CHECK(Ratio.Calls == 2);

    Shapes.Refusal.Arm(1);
    CHECK(!Drag(100, 100, 20, 20));
    CHECK(Points() == "100.1,10 100.1,100 190.1,100 100.1,158");
}

TEST_CASE_FIXTURE(Angle, "the legs stay on the vertex, and mirroring exchanges them") {
    Object->SetX(200)->SetY(300);
    CHECK(Points() == "200,210 200,300 290,300 200,358");
    CHECK(Object->SetXY(100, 100));
    CHECK(Object->FlipX());
    // Mirroring reverses the direction of turning. If the legs kept their roles, the 90° angle
    // would read 270°, so their ends change places.
    CHECK(Points() == "10,100 100,100 100,10 100,158");
    CHECK(Object->RotateLeft());
    CHECK(Object->ScaleX(2));
    CHECK(Points() == "100,190 100,100 -80,100 216,100");
    // The bounds leave out the caption, which lies at x = 216.
    CHECK(Bounds() == Edges{-80, 100, 100, 190});
}

TEST_CASE_FIXTURE(Angle,
                  "where the legs coincide the last one is taken, and the vertex stays second") {
    CHECK(Drag(190, 100, -90, -90));
    CHECK(Points() == "100,10 100,100 100,10 100,158");
    // Both ends lie at (100, 10), and it is leg 2's end, the third point, that moves.
    CHECK(Drag(100, 10, 50, 0));
    CHECK(Points() == "100,10 100,100 150,10 100,158");
}

TEST_CASE_FIXTURE(Angle, "a drag that fails leaves the leg that is taken where both are hit") {
    CHECK(Drag(190, 100, -90, -45));  // Leg 2's end onto the middle of leg 1.
    Ratio.Behaviour = TestRatio::Refuses;
    CHECK(!Drag(100, 10, 20, 0));  // Leg 1 alone, but its angle cannot be measured.
    Ratio.Behaviour = TestRatio::Answers;
    // Leg 2's end lies on leg 1 here, so both are hit. Leg 2 was taken before the failed drag and
    // must still be the one that moves.
    CHECK(Drag(100, 55, 50, 0));
    CHECK(Points() == "100,10 100,100 150,55 100,158");
}

TEST_CASE_FIXTURE(Host,
                  "rounding errors neither tear a leg off nor turn no angle into a full one") {
    Show(Object->CreateAngle(&Ratio, 90, 8, 8, 2, 33.3, 100));
    CHECK((Object->SetXY(26.1, 100) && MoveBy(-13.1, 0) && Drag(8, 100, 0, 30)));
    CHECK(Points() == "13,40 13,130 103,130 13,188");

    Show(Object->CreateAngle(&Ratio, 90, 8, 8, 2, 100, 0.2));
    // Leg 1 is laid along leg 2, but -89.8 + 90 is not exactly 0.2. An end a hair below leg 2
    // would read as almost 360°.
    CHECK(Drag(100, -89.8, 60, 90));
    CHECK(Caption() == L"0°");
}

TEST_CASE_FIXTURE(Angle, "a refused arc throws from the setter of one coordinate") {
    // In the order that a drag replaces the shapes, 11 lines and rectangles precede the arc, so
    // the twelfth call is the arc's.
    Shapes.Refusal.Arm(12);
    Object->SetY(0);
    CHECK(Error() ==
          "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_ANGLE,N>::I_VObjectSetY(...) error");
}

TEST_CASE_FIXTURE(TwoLines, "two lines show the smaller angle between them, and the larger") {
    CHECK(Caption() == L"0°(180°)");
    // Reversing a line's direction leaves the angle as it was.
    CHECK(Drag(250, 150, -200, 0));
    CHECK(Caption() == L"0°(180°)");
    CHECK(Drag(50, 150, 200, -100));
    CHECK(Caption() == L"45°(135°)");
    CHECK(Drag(250, 50, -100, 0));
    CHECK(Caption() == L"90°(90°)");
    CHECK(Drag(150, 50, 17.6, 0));
    // The lines now lean about 10° to either side of the vertical, which makes 20° between them.
    CHECK(Drag(250, 250, -82.4, 100));
    CHECK(Caption() == L"20°(160°)");
}

TEST_CASE_FIXTURE(TwoLines, "each line and the caption are dragged alone, with their connectors") {
    CHECK(Drag(180, 150, 0.2, 10));
    CHECK(Drag(200, 200, 100, 0));
    CHECK(Ratio.Calls == 2);
    CHECK(Points() == "150.2,160 250.2,160 150,250 250,250 300,200");
    CHECK(Trace(Shapes, Connector1) == "line 200,160 300,200");
    CHECK(Trace(Shapes, Connector2) == "line 200,250 300,200");
    // The caption of this kind stays visible even when it is told to hide.
    CHECK(Object->SetCaptionVisible(false)->GetCaptionVisible());
}

TEST_CASE_FIXTURE(TwoLines,
                  "two lines change about their centre, where a position puts the caption") {
    CHECK(Drag(200, 200, 10, 0));
    CHECK(Object->RotateLeft());
    CHECK(Points() == "150,250 150,150 250,250 250,150 200,190");
    CHECK((Object->FlipY() && Object->Scale(-2)));
    // The caption was 10 above the centre and is now 20 below it, so its offset is flipped and
    // scaled with the lines.
    CHECK(Points() == "100,100 100,300 300,100 300,300 200,220");
    CHECK(Object->SetXY(300, 300));
    // Setting a position moves the centre there and drops the caption's offset from it.
    CHECK(Points() == "200,200 200,400 400,200 400,400 300,300");
}
