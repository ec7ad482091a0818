/*
 * Builds polygons click by click, then drags, splits, turns and measures them. CreatePolygon lays
 * down a level first side from its length and centre, AddVertex fixes the loose corner and starts
 * another, and FinishPolygon places the last one. Until then a drag moves the loose corner
 * wherever the press is; afterwards it needs a vertex, a side or the caption under it. Expected
 * values come from the export, in which the caption's centre follows the vertices.
 */
#include <cmath>

#include "tests/support/host.h"

namespace {

struct Shape : Host {
    /// Clicks the corners, of which the first two lie level.
    explicit Shape(const std::vector<Pair>& corners = {{0, 0}, {100, 0}, {100, 100}, {0, 100}}) {
        // CreatePolygon takes a length and a centre, so corners (0, 0) and (100, 0) become 100 at
        // (50, 0). The second corner still has to be clicked, hence the loop from 1.
        const double length = corners[1][0] - corners[0][0];
        Show(Object->CreatePolygon(&Ratio, length, 4, 4, 3, corners[0][0] + length / 2,
                                   corners[0][1]));
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            REQUIRE(Object->AddVertex(corners[i][0], corners[i][1]));
        }
        REQUIRE(Object->FinishPolygon(corners.back()[0], corners.back()[1]));
        Shapes.TakeLog();
    }
};

}  // namespace

TEST_CASE_FIXTURE(Host, "a polygon is drawn click by click, and measured by the drags between") {
    Show(Object->CreatePolygon(&Ratio, 100, 8, 8, 2, 200, 100));
    CHECK(Caption() == L"0");
    // The click is refused because it lies barely two pixels from the first corner at (150, 100).
    CHECK(!Object->AddVertex(152, 101));
    CHECK(Object->AddVertex(250, 110));
    // The loose corner goes from (250, 110) to (150, 150). The triangle then has a base of 50 and
    // a height of 100, hence 2500.
    CHECK(Drag(-500, -500, -100, 40));
    CHECK(Points() == "150,100 250,110 150,150 200,178");
    CHECK(Caption() == L"2500");
    CHECK(Ratio.Extents == Pair{100, 50});

    CHECK(Object->FinishPolygon(150, 200));
    CHECK(!Object->FinishPolygon(0, 0));
    // Finishing moves the last corner to (150, 200) but does not measure again, so the caption
    // keeps the value of the last drag.
    CHECK(Caption() == L"2500");
    CHECK(!Drag(-500, -500, 1, 1));
    // Two shapes whatever the number of vertices, and four for each vertex.
    CHECK(Shapes.Entities.size() == 2 + 3 * 4);
}

TEST_CASE_FIXTURE(Shape, "a click on a side of a finished polygon splits it") {
    Object->SetPenColor(Red)->SetSelected(true, true);
    CHECK(!Object->AddVertex(100, 100));
    CHECK(Object->AddVertex(50, 4.1));
    CHECK(Object->AddVertex(50, 4));
    // This splits the closing side, from (0, 100) back to (0, 0), so the new vertex comes last in
    // the list.
    CHECK(Object->AddVertex(0, 50));
    CHECK(Points() == "0,0 50,4 100,0 100,100 0,100 0,50 50,54");
    CHECK(Shapes.Entities.size() == 2 + 6 * 4);
    CHECK(DrawingOf(*Shapes.Entities.back()).PenColor == Red);
    CHECK(Object->HitTest(5, 50));
}

TEST_CASE_FIXTURE(Shape, "a vertex keeps its distance from the others, or goes back exactly") {
    // This stops 8 pixels short of (100, 100), which is still allowed. The area loses a triangle:
    // 10000 - 100 * 92 / 2 = 5400.
    CHECK(Drag(100, 0, 0, 92));
    CHECK(Caption() == L"5400");
    // Fractions such as 0.1 have no exact binary form, so undoing a drag by subtraction could miss
    // the old bounds by a rounding error.
    CHECK(MoveBy(0.1, 0.1));
    const Edges before = Bounds();
    // The vertex would land about one pixel from its neighbour, so it goes back; the drag still
    // succeeds, with offsets of zero.
    CHECK(Drag(0, 0, 0.7, 99.3));
    CHECK(Offsets == Pair{0, 0});
    CHECK(Bounds() == before);
}

TEST_CASE_FIXTURE(Shape, "a side drags the whole polygon, and the leader line finds the nearest") {
    CHECK(Drag(50, 54, 20, 100));
    CHECK(Trace(Shapes, 0) == "line 70,100 70,154");
    CHECK(Drag(30, 0, 10, 10));
    CHECK(Points() == "10,10 110,10 110,110 10,110 80,164");
    CHECK(Drag(80, 164, 100, 0));
    CHECK(Trace(Shapes, 0) == "line 110,110 180,164");
    // The inner parentheses are needed, as doctest cannot take a bare && apart.
    CHECK((Object->RotateLeft() && Object->ScaleY(-0.5)));
    CHECK(Points() == "10,85 10,35 110,35 110,85 164,120");
}

TEST_CASE("a crossed polygon gives its outer contour and the area inside it") {
    Shape crossed({{0, 0}, {100, 0}, {0, 100}, {100, 100}});
    crossed.Ratio.ScaleX = -2;
    // A drag by nothing measures again with the new ratio. The sides cross at (50, 50) and leave
    // two triangles of 2500; a signed sum would cancel to 0. 5000 times 2 gives 10000, the sign of
    // the ratio being dropped.
    CHECK(crossed.Drag(30, 0, 0, 0));
    CHECK(crossed.Caption() == L"10000");

    int count = 0;
    CHECK(crossed.Object->GetOutlinePoints(nullptr, nullptr, &count));
    // Four corners, and the crossing twice, since the contour passes through it on both ways. A
    // count that is too small is refused and left as it was.
    REQUIRE(count == 6);
    std::array<double, 6> xs{};
    std::array<double, 6> ys{};
    count = 5;
    CHECK(!crossed.Object->GetOutlinePoints(xs.data(), ys.data(), &count));
    CHECK(count == 5);
    count = 6;
    CHECK(crossed.Object->GetOutlinePoints(xs.data(), ys.data(), &count));
    CHECK(xs == std::array<double, 6>{0, 100, 50, 100, 0, 50});
    CHECK(ys == std::array<double, 6>{0, 0, 50, 100, 100, 50});
}

TEST_CASE("a polygon of many vertices comes back whole from a refused turn") {
    std::vector<Host::Pair> corners;
    for (int i = 0; i < 40; ++i) {
        const double angle = i * 0.157;
        corners.push_back({300 * std::sin(angle) + 0.3 * i, 300 - 300 * std::cos(angle)});
    }
    // Shape needs the first two corners level, and the circle would put this one almost 4 pixels
    // lower.
    corners[1][1] = 0;
    Shape shape(corners);
    const std::string before = shape.Points();
    const Host::Edges bounds = shape.Bounds();
    // Forty vertices make 2 + 40 * 4 = 162 shapes, so the refusal comes in the middle of the work.
    // It strikes once, and the second turn goes through.
    shape.Shapes.Refusal.Arm(100);
    CHECK(!shape.Object->RotateLeft());
    CHECK(shape.Points() == before);
    CHECK(shape.Bounds() == bounds);
    CHECK(shape.Object->RotateLeft());
    CHECK(shape.Points() != before);
}
