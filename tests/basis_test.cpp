/*
 * Tests the rectangle handle of a visual object on a bare part, without the COM object around it.
 * Most cases start from a part attached to a recording container, change it, and then read the
 * container's log, its entities or the part's values. In the log a plus marks an entity put in, a
 * minus one taken out, a tilde one replaced and an exclamation mark a refusal. Reading the log
 * also empties it, so a check covers the exchanges since the last reading.
 */
#include <cmath>

#include "tests/support/drawing.h"
#include "visual_object/core/rectangle_basis.h"

using namespace MIRT_image_impl;

namespace {

/// The chain and nothing else.
struct BarePart final : OvlVisualObjectImplRectangleBasis<eVISUAL_OBJECT_POINT, BarePart> {
    BarePart(double width, double height, Point position)
        : OvlVisualObjectImplRectangleBasis(width, height, position) {}

    double F_GetInset() const override { return 1.5; }
};

struct AttachedPart {
    AttachedPart() {
        REQUIRE(Part.VObjectAttach(nullptr, Shapes.Ref()));
        Shapes.TakeLog();
    }

    // Declared before Part and so destroyed after it: the part can still reach its containers when
    // it goes.
    RecordingContainer Shapes;
    RecordingContainer Other;
    BarePart Part{6, 4, {100, 50}};
};

}  // namespace

TEST_CASE("a size whose whole part is odd grows by one") {
    CHECK(BarePart(3, 4, {}).F_GetHalfSize() == Point{2, 2});
    // The whole part of 5.5 is odd, so the size becomes 6.5 and its half 3.25; 6.9 stays as it is
    // and gives 3.45.
    CHECK(BarePart(5.5, 6.9, {}).F_GetHalfSize() == Point{3.25, 3.45});
    CHECK(BarePart(-3, 0, {}).F_GetHalfSize() == Point{-1, 0});
    CHECK(BarePart(NAN, NAN, {}).F_GetHalfSize() == Point{1, 1});
    // One NaN is enough to replace both sizes, the valid one included.
    CHECK(BarePart(NAN, 4, {}).F_GetHalfSize() == Point{1, 1});
    CHECK(BarePart(4, NAN, {}).F_GetHalfSize() == Point{1, 1});
}

TEST_CASE_FIXTURE(AttachedPart, "the handle follows the position, the pen and the states") {
    // The part spans 97 to 103 and 48 to 52; the left and top edges are drawn one further out.
    CHECK(Trace(Shapes, 0) == "rectangle 96,47 103,52");

    Part.VObjectSetX(100).VObjectSetY(NAN).VObjectSetEnabled(false).VObjectSetChecked(true);
    Part.Pen.PenSetColor(White);
    CHECK(Shapes.TakeLog() == "");

    CHECK(Part.VObjectSetXY(-10.5, 4.25));
    Part.Pen.PenSetColor(Red);
    CHECK(Shapes.TakeLog() == "~rectangle ~rectangle");
    CHECK(Trace(Shapes, 0) == "rectangle -14,1 -7,6");
    CHECK(Shapes.Entities[0]->GetBkColor() == Red);
    CHECK(DrawingOf(*Shapes.Entities[0]).PenColor == Black);

    Part.VObjectSetVisible(false);
    CHECK(Shapes.TakeLog() == "");
    CHECK(!Shapes.Entities[0]->IsVisible());
}

TEST_CASE_FIXTURE(AttachedPart, "selecting raises the handle, and the select mode outlives it") {
    Part.VObjectSetSelected(false, false);
    CHECK(Shapes.TakeLog() == "");
    Part.VObjectSetSelected(true, false);
    CHECK(Shapes.TakeLog() == "-rectangle +rectangle -rectangle +rectangle");
    CHECK(Part.VObjectSetAll(101, 50, true, true, true, false));
    CHECK(Shapes.TakeLog() == "~rectangle");
    Part.VObjectSetSelected(false, true).VObjectSetX(100);
    // The select mode moves each side inwards by the inset of 1.5: the left edge is 96 + 1.5 =
    // 97.5, cut to 97, and the right one 103 - 1.5 = 101.5, cut to 101.
    CHECK(Trace(Shapes, 0) == "rectangle 97,48 101,50");
}

TEST_CASE_FIXTURE(AttachedPart, "only an enabled part is hit and dragged, edges included") {
    CHECK(Part.VObjectHitTest(96, 47));
    CHECK(Part.VObjectHitTest(103, 52));
    for (const double x : {95.9, 103.1, std::nan("")}) CHECK(!Part.VObjectHitTest(x, 50));

    double dx = 3;
    double dy = -2;
    CHECK(!Part.VObjectDrag(0, 0, &dx, &dy));
    CHECK(!Part.VObjectDrag(100, 50, nullptr, &dy));
    CHECK(Part.VObjectDrag(100, 50, &dx, &dy));
    CHECK(!Part.VObjectSetEnabled(false).VObjectDrag(103, 48, &dx, &dy));
    // The drag has already moved the part to 103,48 and left the offsets as they were, so this
    // adds 3,-2 once more. Unlike a drag, it works on a disabled part.
    CHECK(Part.VObjectMoveBy(&dx, &dy));
    CHECK(Part.F_GetPosition() == Point{106, 46});
}

TEST_CASE_FIXTURE(AttachedPart, "a refused move goes back, and a refused pen stays stored") {
    // Every exchange is refused from here on. VObjectSetY, PenSetColor and VObjectSetSelected then
    // throw, while PenSet and VObjectSetXY answer false.
    Shapes.Refusal.Arm(1, Fault::FromThereOn);
    CHECK_THROWS_WITH(Part.VObjectSetY(5),
                      "VisualObjectImplSimpleObjectBasis::I_VObjectSetY(...) error");
    CHECK(Part.VObjectGetY() == 50);
    CHECK_THROWS(Part.VObjectSetY(5));
    CHECK_THROWS_WITH(Part.Pen.PenSetColor(Red),
                      "OvlVisualObjectImplBasis::I_PenSetColor(...) cannot be performed");
    CHECK(!Part.Pen.PenSet(Green, -3));
    CHECK(Part.Pen.PenGetStyle() == -3);
    CHECK(!Part.VObjectSetXY(1, 2));
    CHECK(Trace(Shapes, 0) == "rectangle 96,47 103,52");
    CHECK_THROWS_WITH(Part.VObjectSetSelected(true, true),
                      "VisualObjectImplSimpleObjectBasis::I_VObjectSetSelected(...) error");
}

TEST_CASE_FIXTURE(AttachedPart, "a pen is copied from another and made for the caller") {
    BarePart other(1, 1, {});
    CHECK(other.Pen.PenSet(Green, PS_DOT));
    // PenCreate hands over a pen that the caller must delete; UniquePen does so after Describe has
    // read it.
    const auto pen =
        Describe<LOGPEN>(UniquePen(Part.Pen.PenOperatorEqual(other).PenCreate()).get());
    REQUIRE(pen);
    CHECK(pen->lopnColor == Green);
    CHECK(pen->lopnStyle == PS_DOT);
}

TEST_CASE_FIXTURE(AttachedPart, "attaching again does nothing, unless the attach had failed") {
    CHECK(Part.VObjectAttachShapes(Shapes.Ref()));
    CHECK(Shapes.TakeLog() == "");

    Other.Refusal.Arm(1);
    CHECK(!Part.VObjectAttachShapes(Other.Ref()));
    // The failed attach has already taken the handle out of Shapes, so the same call must try
    // again instead of treating Other as attached.
    CHECK(Part.VObjectAttachShapes(Other.Ref()));
    CHECK(Part.VObjectAttachShapes(nullptr));
    CHECK(Shapes.TakeLog() == "-rectangle");
    CHECK(Other.TakeLog() == "+rectangle! +rectangle -rectangle");
    CHECK_THROWS(Part.F_GetShapes());
}

TEST_CASE_FIXTURE(AttachedPart, "the host's pointer is read afresh at every call") {
    Other.Entities = std::move(Shapes.Entities);
    Shapes.Pointer = &Other;
    CHECK(Part.VObjectSetXY(1, 1));
    CHECK(Other.TakeLog() == "~rectangle");
    Shapes.Pointer = nullptr;
    CHECK(!Part.VObjectSetXY(2, 2));
}

TEST_CASE_FIXTURE(AttachedPart, "a handle that the container keeps is the host's to free") {
    Shapes.Refusal.Arm(1);
    CHECK(!Part.VObjectDetach());
    Shapes.FreeRefused();
    // The handle is freed by now, so the part must neither touch it nor ask for it again; the log
    // holds the one refused request.
    Part.VObjectSetVisible(false);
    CHECK(Part.VObjectDetach());
    CHECK(Shapes.TakeLog() == "-rectangle!");
}
