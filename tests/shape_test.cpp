/*
 * Checks the five kinds of shape through their factories: defaults, view transform, pens,
 * saturation and drawing to a buffer. MakeShape gives one small sample of a kind, and Trace or
 * DrawingOf then shows the GDI call that it draws itself with. The transform cases compare that
 * call before the change, after it and after Reset, so they prove both the geometry and that the
 * created coordinates survive.
 */
#include <array>
#include <climits>
#include <cmath>
#include <functional>

#include "display/pixel.h"
#include "display/shape_factory.h"
#include "tests/support/drawing.h"

using namespace MIRT_image;

namespace {

using Lines = DrwShapeFactory<eSHAPE_LINE>;
using Rectangles = DrwShapeFactory<eSHAPE_RECTANGLE>;
using Ellipses = DrwShapeFactory<eSHAPE_ELLIPSE>;
using Polylines = DrwShapeFactory<eSHAPE_POLYLINE>;
using Arcs = DrwShapeFactory<eSHAPE_ARC>;

// An open corner without symmetry, so that turns and flips give different point orders.
constexpr std::array<POINT, 3> Hook{{{0, 0}, {10, 0}, {10, 10}}};

/// The pen is gone by the time that the shape draws.
ShapePtr MakeShape(eSHAPE kind) {
    const UniquePen pen = MakePen(PS_SOLID, Red);
    switch (kind) {
        case eSHAPE_LINE: return Lines::CreateShape(pen.get(), 0, 5, 10, 5);
        case eSHAPE_RECTANGLE: return Rectangles::CreateShape(pen.get(), {0, 0, 10, 20});
        case eSHAPE_ELLIPSE: return Ellipses::CreateShape(pen.get(), {0, 0, 10, 20});
        case eSHAPE_POLYLINE: return Polylines::CreateShape(pen.get(), Hook.data(), 3);
        case eSHAPE_ARC: break;
    }
    // The arc is made here rather than in the switch, so that the function ends in a return on
    // every path.
    return Arcs::CreateShape(pen.get(), {0, 0, 20, 20}, 20, 10, 10, 0);
}

constexpr std::array Kinds{eSHAPE_LINE, eSHAPE_RECTANGLE, eSHAPE_ELLIPSE, eSHAPE_POLYLINE,
                           eSHAPE_ARC};

}  // namespace

// A plain cast of a double outside the range of int, or of NAN, is undefined in C++, so these
// results need explicit handling.
TEST_CASE("doubles become pixels by truncation, saturating") {
    CHECK(ToPixel(2.9) == 2);
    CHECK(ToPixel(-2.9) == -2);
    CHECK(ToPixel(1e300) == INT_MAX);
    CHECK(ToPixel(-INFINITY) == INT_MIN);
    CHECK(ToPixel(NAN) == 0);
}

TEST_CASE("a new shape is visible, opaque and centred on its coordinates") {
    const ShapePtr shape = MakeShape(eSHAPE_RECTANGLE);
    CHECK(shape->IsVisible());
    CHECK(!shape->IsTransparent());
    CHECK(shape->GetBkColor() == Black);
    CHECK(std::array{shape->GetX(), shape->GetY(), shape->GetWidth(), shape->GetHeight()} ==
          std::array{5, 10, 10, 20});
    // A level line spans no rows, yet it reports a height of 1.
    CHECK(MakeShape(eSHAPE_LINE)->GetHeight() == 1);

    for (const eSHAPE kind : Kinds) {
        const ShapePtr each = MakeShape(kind);
        CHECK(each->GetKind() == kind);
        CHECK(DrawingOf(*each).PenColor == Red);
        const bool hasArea = kind != eSHAPE_LINE && kind != eSHAPE_ARC;
        // Lines and arcs enclose nothing and answer null, while the open polyline does get a
        // region. UniqueRegion frees the handle.
        CHECK((UniqueRegion(each->CreateRegion()) != nullptr) == hasArea);
    }
}

// Positive angles turn counter-clockwise on the screen, where y grows downwards: at 90 the left
// end of the line, (0, 5), goes about the centre (5, 5) to the bottom, (5, 10). A negative angle
// changes nothing, so -90 is not the same as 270.
TEST_CASE("the view transform recomputes a shape, and Reset undoes it") {
    struct Case {
        eSHAPE Kind;
        std::function<void(iSHAPE&)> Change;
        std::string Expected;
    };
    // A ratio divides the width: 10 / 2 = 5 puts the edges at 3 and 8. Ratios of 100.5, 0.0099 and
    // NAN are ignored. The polyline at half size has offsets of 2.5, which round away from the
    // centre to 3, so around x = 6 it spans 3 to 9. GDI draws an arc counter-clockwise from its
    // start to its end by default, so one flip has to swap the two points, and a second flip swaps
    // them back.
    const std::vector<Case> cases{
        {eSHAPE_LINE, [](iSHAPE& s) { s.SetAngle(90); }, "line 5,10 5,0"},
        {eSHAPE_LINE, [](iSHAPE& s) { s.SetAngle(270); }, "line 5,0 5,10"},
        {eSHAPE_LINE, [](iSHAPE& s) { s.SetAngle(-90); }, "line 0,5 10,5"},
        {eSHAPE_LINE, [](iSHAPE& s) { s.SetFlipHorizontal(true); }, "line 10,5 0,5"},
        {eSHAPE_LINE, [](iSHAPE& s) { s.MoveBy(3, -4); }, "line 3,1 13,1"},
        {eSHAPE_RECTANGLE, [](iSHAPE& s) { s.SetZoom(2); }, "rectangle -5,-10 15,30"},
        {eSHAPE_RECTANGLE, [](iSHAPE& s) { s.SetAngle(90); }, "rectangle -5,5 15,15"},
        {eSHAPE_RECTANGLE, [](iSHAPE& s) { s.SetXRatio(2); }, "rectangle 3,0 8,20"},
        {eSHAPE_RECTANGLE, [](iSHAPE& s) { s.SetXRatio(100.5).SetXRatio(0.0099).SetXRatio(NAN); },
         "rectangle 0,0 10,20"},
        {eSHAPE_ELLIPSE, [](iSHAPE& s) { s.SetX(50).SetY(60); }, "ellipse 45,50 55,70"},
        {eSHAPE_POLYLINE, [](iSHAPE& s) { s.SetAngle(90); }, "polyline 0,10 0,0 10,0"},
        {eSHAPE_POLYLINE, [](iSHAPE& s) { s.SetZoom(0.5).SetFlipVertical(true).MoveBy(1, 0); },
         "polyline 3,8 9,8 9,2"},
        {eSHAPE_ARC, [](iSHAPE& s) { s.MoveBy(0, 0); }, "arc 0,0 20,20 20,10 10,0"},
        {eSHAPE_ARC, [](iSHAPE& s) { s.SetAngle(90).SetZoom(2); },
         "arc -10,-10 30,30 10,-10 -10,10"},
        {eSHAPE_ARC, [](iSHAPE& s) { s.SetFlipHorizontal(true); }, "arc 0,0 20,20 10,0 0,10"},
        {eSHAPE_ARC, [](iSHAPE& s) { s.SetFlipHorizontal(true).SetFlipVertical(true); },
         "arc 0,0 20,20 0,10 10,20"},
    };
    for (const Case& each : cases) {
        const ShapePtr shape = MakeShape(each.Kind);
        const std::string created = Trace(*shape);
        each.Change(*shape);
        CHECK(Trace(*shape) == each.Expected);
        CHECK(shape->Reset());
        CHECK(Trace(*shape) == created);
        // A move by nothing computes the shape again, which would bring back any part of the
        // transform that Reset had left behind.
        CHECK(Trace(shape->MoveBy(0, 0)) == created);
    }
}

TEST_CASE("a shape keeps its pen unless it is given a good one") {
    const ShapePtr shape = MakeShape(eSHAPE_LINE);
    CHECK(!shape->SetPen(nullptr));
    // As with a note's font, a stale handle is answered with true, and only the drawing shows that
    // the red pen stayed.
    CHECK(shape->SetPen(Stale(MakePen(PS_SOLID, Green))));
    CHECK(DrawingOf(*shape).PenColor == Red);
    // This pen is gone at the end of the statement, so the checks below also show that the shape
    // does not depend on the caller's handle.
    CHECK(shape->SetPen(MakePen(PS_DOT, Green).get()));
    CHECK(DrawingOf(*shape).PenColor == Green);
    CHECK(DrawingOf(*shape).PenStyle == PS_DOT);
}

TEST_CASE("factories answer null without a pen or without points") {
    CHECK(!Lines::CreateShape(nullptr, 0, 0, 1, 1));
    CHECK(!Polylines::CreateShape(MakePen(PS_SOLID, Red).get(), Hook.data(), 0));
}

TEST_CASE("wild coordinates saturate, and never reach a buffer") {
    const UniquePen pen = MakePen(PS_SOLID, Red);
    // The width would be 2^32 - 1, which no int can hold. The buffer has four bytes, so the draw
    // has to be refused before it writes a row.
    const ShapePtr huge = Rectangles::CreateShape(pen.get(), {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    std::array<BYTE, 4> buffer{};
    CHECK(huge->GetWidth() == INT_MAX);
    CHECK(!huge->DrawToBuffer(buffer.data(), nullptr));

    for (const eSHAPE kind : Kinds) {
        const ShapePtr shape = MakeShape(kind);
        CHECK(shape->MoveBy(INT_MAX, INT_MIN).MoveBy(INT_MAX, INT_MIN).GetX() == INT_MAX);
        CHECK(shape->SetZoom(1e300).SetAngle(180).GetWidth() == INT_MAX);
        // Unlike a NAN ratio, a NAN zoom is not ignored: the size collapses, to 1 at most.
        CHECK(shape->SetZoom(NAN).GetWidth() <= 1);
    }
}

TEST_CASE("a buffer draw reports what it cannot do") {
    const ShapePtr shape = MakeShape(eSHAPE_RECTANGLE);
    // Rows of three bytes a pixel are padded to a multiple of four: 10 pixels take 30 bytes,
    // padded to 32, and 20 rows make 640.
    std::vector<BYTE> buffer(640);
    CHECK(!shape->DrawToBuffer(nullptr, nullptr));
    CHECK(shape->GetErrorText() == std::string("Access violation"));
    CHECK(shape->DrawToBuffer(buffer.data(), nullptr));
    // A draw that succeeds clears the error text of the one before.
    CHECK(shape->GetErrorText() == std::string());
    CHECK(!shape->SetZoom(0).DrawToBuffer(buffer.data(), nullptr));
    // A hidden shape has nothing to draw, so even a null buffer succeeds.
    CHECK(shape->SetVisible(false).DrawToBuffer(nullptr, nullptr));

    // The top lies below the bottom, which gives no usable height, and the draw fails although the
    // buffer is real.
    const ShapePtr upsideDown = Rectangles::CreateShape(MakePen(PS_SOLID, Red).get(), {0, 9, 9, 0});
    CHECK(!upsideDown->DrawToBuffer(buffer.data(), nullptr));
    CHECK(upsideDown->GetErrorText() == std::string("Access violation"));
}
