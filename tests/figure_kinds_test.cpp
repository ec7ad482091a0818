/*
 * Checks rectangles and ellipses: their outlines, measured area, handles, hit testing, leader line
 * and behaviour when a container refuses a change. Most tests start from Figure, which places a
 * shape of 100 by 50 around (50, 25), and then act through drags and transformations. The results
 * are read back from the entities in the host's containers, from the caption and from the outline
 * points, whose last pair is the caption's place.
 */
#include "tests/support/host.h"

namespace {

/// From (0, 0) to (100, 50), with its caption at (50, 100).
struct Figure : Host {
    // Indexes into Shapes.Entities: the leader line comes first, then the three outlines, and the
    // handles start at 4.
    enum Shape { Leader, Inner, Outer, Main, FirstHandle };

    explicit Figure(bool ellipse = false) {
        Show(ellipse ? Object->CreateEllipse(&Ratio, 100, 50, 4, 4, 2, 50, 25)
                     : Object->CreateRectangle(&Ratio, 100, 50, 4, 4, 2, 50, 25));
    }

    /// Checks that the box is `expected`, and that all eight handles lie on it.
    void CheckBox(Edges expected) const {
        CHECK(Bounds() == expected);
        const auto [left, top, right, bottom] = expected;
        const double x = (left + right) / 2;
        const double y = (top + bottom) / 2;
        std::size_t index = FirstHandle;
        // The order is that of the handles in the container: the sides left, top, right and bottom
        // first, then the corners. Changing one without the other breaks every box check.
        for (const Pair& place : {Pair{left, y},
                                  {x, top},
                                  {right, y},
                                  {x, bottom},
                                  {left, top},
                                  {right, top},
                                  {left, bottom},
                                  {right, bottom}}) {
            const std::vector<int> handle = DrawingOf(*Shapes.Entities.at(index++)).Coordinates;
            // A handle's right and bottom edges lie 2 beyond the point it marks, so the handle for
            // (100, 25) ends at (102, 27).
            CHECK(Pair{handle.at(2) - 2.0, handle.at(3) - 2.0} == place);
        }
    }
};

}  // namespace

TEST_CASE_FIXTURE(Figure, "a figure is hollow and lies between two outlines") {
    CHECK(Trace(Shapes, Main) == "rectangle -1,-1 100,50");
    // Inner is the main outline drawn in by one on every side, and Outer the same pushed out by
    // one.
    CHECK(Trace(Shapes, Inner) == "rectangle 0,0 99,49");
    CHECK(Trace(Shapes, Outer) == "rectangle -2,-2 101,51");
    CHECK(Shapes.Entities[Main]->IsTransparent());
    CHECK(Trace(Figure(true).Shapes, Main) == "ellipse -1,-1 100,50");
    CheckBox({0, 0, 100, 50});
}

TEST_CASE_FIXTURE(Figure, "areas are measured in the host's units, by drags that move a side") {
    CHECK(Caption() == L"5000");
    // The ellipse's area is pi * 50 * 25 = 3926.99.
    CHECK(Figure(true).Caption() == L"3926.99");
    Ratio.ScaleX = 0.5;
    Ratio.ScaleY = 3;
    // Doubles the height to 100 around the centre at y = 25, which carries the caption from y =
    // 100 to 175. That is where the next line grips it.
    CHECK(Object->ScaleY(2));
    CHECK(Drag(50, 175, 5, 5));
    // Neither the new ratio, nor the scaling, nor a drag of the caption measures again, so the old
    // text stands.
    CHECK(Caption() == L"5000");
    CHECK(Drag(100, 25, 0.5, 0));
    CHECK(Ratio.Extents == Pair{100.5, 100});
    // The side's drag measures: 100.5 * 0.5 across times 100 * 3 down is 15075.
    CHECK(Caption() == L"15075");
}

TEST_CASE("each handle resizes the box its own way, down to the minimum, and the caption stays") {
    struct Case {
        Host::Pair Grip, Offset, OffsetBack;
        Host::Edges Box;
    };
    // A side passes on only the offset along its own axis, and a corner both. The smallest size
    // taken is 8: a drag of -92 leaves 100 - 92 = 8 and is done, while -92.1 would leave 7.9 and
    // changes nothing. Dragging the top by 90.3, past the bottom, is turned down too instead of
    // flipping the box. In the last case the height is too small, so the corner's width stays as
    // well.
    for (const Case& each :
         std::initializer_list<Case>{{{0, 25}, {10, 6}, {10, 0}, {10, 0, 100, 50}},
                                     {{50, 0}, {10, 6}, {0, 6}, {0, 6, 100, 50}},
                                     {{100, 25}, {-92, 6}, {-92, 0}, {0, 0, 8, 50}},
                                     {{50, 50}, {10, 6}, {0, 6}, {0, 0, 100, 56}},
                                     {{0, 0}, {10, 6}, {10, 6}, {10, 6, 100, 50}},
                                     {{100, 0}, {10, 6}, {10, 6}, {0, 6, 110, 50}},
                                     {{0, 50}, {10, 6}, {10, 6}, {10, 0, 100, 56}},
                                     {{100, 50}, {10, -42}, {10, -42}, {0, 0, 110, 8}},
                                     {{100, 25}, {-92.1, 6}, {-92.1, 0}, {0, 0, 100, 50}},
                                     {{50, 0}, {0, 90.3}, {0, 90.3}, {0, 0, 100, 50}},
                                     {{100, 50}, {0.1, -42.1}, {0.1, -42.1}, {0, 0, 100, 50}}}) {
        CAPTURE(each.Grip);
        Figure figure;
        CHECK(figure.Drag(each.Grip[0], each.Grip[1], each.Offset[0], each.Offset[1]));
        // The offset is handed back cut to the handle's axis even when the box refused it, as
        // {-92.1, 0} shows.
        CHECK(figure.Offsets == each.OffsetBack);
        CHECK(figure.Points().ends_with(" 50,100"));
        figure.CheckBox(each.Box);
    }
}

TEST_CASE_FIXTURE(Figure, "the handles stay on the box through moves, turns and scalings") {
    Object->SetX(60)->SetY(45);
    CheckBox({10, 20, 110, 70});
    CHECK(Object->SetXY(100, 100));
    // The extra parentheses make the chain a single expression for CHECK, and && keeps the order:
    // turn first, then flip.
    CHECK((Object->RotateRight() && Object->FlipX()));
    CheckBox({75, 50, 125, 150});
    // The caption was 75 below the centre (100, 100). The right turn brings it to (25, 100), and
    // the flip to (175, 100).
    CHECK(Points().ends_with(" 175,100"));
    CHECK((Object->Scale(-2) && Object->ScaleY(0.5) && MoveBy(2, 4)));
    // From 50 by 100, scaling by -2 gives 100 by 200, its sign not affecting the size, and ScaleY
    // halves the height to 100. The centre moves to (102, 104).
    CheckBox({52, 54, 152, 154});
}

TEST_CASE_FIXTURE(Host, "a figure that is dragged by a fraction takes its caption along") {
    Show(Object->CreateRectangle(&Ratio, 100, 60, 8, 8, 2, 100, 100));
    // (75, 70) is on the top outline between two handles, so the drag moves the whole figure
    // instead of resizing it.
    CHECK(Drag(75, 70, 0.2, 20));
    CHECK(Points() == "50.2,90 150.2,150 100.2,200");
}

TEST_CASE("a figure is hit near its outline only") {
    Figure rectangle;
    // The ring is 4 wide on both sides, from -2 to 2 on the left and from 99 to 103 on the right.
    // At y = 12 no handle is near.
    for (const double x : {-2, 2, 99, 103}) CHECK(rectangle.Object->HitTest(x, 12));
    for (const double x : {-2.1, 2.1, 50.0, 98.9, 103.1}) CHECK(!rectangle.Object->HitTest(x, 12));
    // Selection widens the reach: 6 is past the 2 that bounds the ring on this side.
    CHECK(rectangle.Object->SetSelected(true, true)->HitTest(6, 12));

    Figure ellipse(true);
    // (80, 45) lies exactly on the ellipse: (30/50)² + (20/25)² = 0.36 + 0.64 = 1. The two points
    // after it give about 0.78 and 1.21, inside and outside the ring.
    CHECK(ellipse.Object->HitTest(80, 45));
    CHECK(!ellipse.Object->HitTest(78, 42));
    CHECK(!ellipse.Object->HitTest(83, 47));

    // As flat as its ring is wide, so without a hole.
    ellipse.Show(ellipse.Object->CreateEllipse(nullptr, 100, 4, 4, 4, 2, 50, 25));
    CHECK(ellipse.Object->HitTest(30, 25));
}

TEST_CASE("the leader line starts where the ray to the caption leaves the figure") {
    using Pixel = std::array<int, 2>;
    struct Case {
        Host::Pair Caption;
        Pixel OnRectangle, OnEllipse;
    };
    // With the caption at (150, 50) the ray from (50, 25) falls 25 over 100, so it meets the right
    // side at y = 37.5, rounded to 38. At (150, 75) it leaves the rectangle through its corner,
    // but the ellipse earlier, at about (85.4, 42.7).
    for (const Case& each : std::initializer_list<Case>{{{50, 100}, {50, 50}, {50, 50}},
                                                        {{200, 25}, {100, 25}, {100, 25}},
                                                        {{150, 50}, {100, 38}, {95, 36}},
                                                        {{150, 75}, {100, 50}, {85, 43}},
                                                        {{-50, 0}, {0, 13}, {5, 14}},
                                                        {{0, -50}, {33, 0}, {34, 1}}}) {
        for (const bool ellipse : {false, true}) {
            Figure figure(ellipse);
            CHECK(figure.Drag(50, 100, each.Caption[0] - 50, each.Caption[1] - 100));
            const auto leader = DrawingOf(*figure.Shapes.Entities[Figure::Leader]).Coordinates;
            CHECK(Pixel{leader.at(0), leader.at(1)} ==
                  (ellipse ? each.OnEllipse : each.OnRectangle));
        }
    }
}

TEST_CASE("a refused drag leaves a rectangle whole, and the next drag measures it as it is") {
    Host host;
    host.Show(host.Object->CreateRectangle(&host.Ratio, 100, 60, 8, 8, 2, 100, 100));
    // The third Exchange of the drag is refused, when part of the figure may already have moved.
    // Bounds must then still give the old box.
    host.Shapes.Refusal.Arm(3);
    CHECK(!host.Drag(150, 115, 10, 10));
    CHECK(host.Bounds() == Host::Edges{50, 70, 150, 130});
    CHECK(host.Caption() == L"6000");
    // Repeats the same drag without a fault. It starts from the old box, so nothing of the refused
    // one is added to it.
    CHECK(host.Drag(150, 115, 10, 10));
    CHECK(host.Bounds() == Host::Edges{60, 80, 160, 140});
    CHECK(host.Caption() == L"6000");
}

TEST_CASE_FIXTURE(Figure, "a figure that a refusal took an outline from is made whole again") {
    const std::size_t count = Shapes.Entities.size();
    Shapes.Refusal.Arm(10);
    CHECK(!MoveBy(1, 1));
    // The move failed, yet the number of entities is as before: what the refusal took out has been
    // put back.
    CHECK(Shapes.Entities.size() == count);
    Object->SetVisible(false)->SetPenColor(Red);
    CHECK(Error() == "");
    // Hiding reaches the replaced outline too. Had the object lost track of it, it would still be
    // visible here.
    CHECK(VisibleShapes() == 0);
    CHECK(Object->Detach());
    CHECK(Shapes.Entities.empty());
}
