/*
 * Draws shapes and notes with GDI and judges the result by its pixels. Cases built on the fixture
 * start with a fresh grey picture and look at single points or count a colour. The last three draw
 * into plain memory instead, where rows run from bottom to top, padded to a multiple of four
 * bytes, and the bytes themselves or the error text tell what happened.
 */
#include <algorithm>
#include <array>

#include "display/buffer_canvas.h"
#include "display/note_factory.h"
#include "display/shape_factory.h"
#include "tests/support/drawing.h"

using namespace MIRT_image;

namespace {

constexpr COLORREF Grey = 0x808080;

/// A grey device context with real pixels.
struct Picture {
    static constexpr int Side = 60;

    Picture() {
        const RECT all{0, 0, Side, Side};
        FillRect(Dc, &all, MakeBrush(BS_SOLID, Grey).get());
    }

    bool Draw(iDISPLAY_ENTITY& entity) const {
        return entity.DrawClipped(Dc, &Everywhere, nullptr);
    }
    COLORREF At(int x, int y) const { return GetPixel(Dc, x, y); }

    int Count(COLORREF color, RECT area = {0, 0, Side, Side}) const {
        int count = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) count += At(x, y) == color;
        }
        return count;
    }

    // Declared before Dc, whose initializer asks it for the context: members are initialized in
    // the order of their declaration.
    BufferCanvas Canvas{Side, Side};
    HDC Dc = Canvas.GetContext();
    UniquePen Pen = MakePen(PS_SOLID, Red);
};

ShapePtr GreenBox(HPEN pen, RECT rect) {
    ShapePtr box = DrwShapeFactory<eSHAPE_RECTANGLE>::CreateShape(pen, rect);
    box->SetBkColor(Green);
    return box;
}

}  // namespace

TEST_CASE("closed shapes are filled when they are opaque") {
    const UniquePen pen = MakePen(PS_SOLID, Red);
    // The fourth point repeats the first and closes the triangle. With a count of 3 the same
    // points make an open line, which must not be filled.
    const std::array<POINT, 4> triangle{{{10, 10}, {50, 10}, {10, 50}, {10, 10}}};
    const std::array shapes{
        DrwShapeFactory<eSHAPE_RECTANGLE>::CreateShape(pen.get(), {10, 10, 40, 40}),
        DrwShapeFactory<eSHAPE_ELLIPSE>::CreateShape(pen.get(), {10, 10, 40, 40}),
        DrwShapeFactory<eSHAPE_POLYLINE>::CreateShape(pen.get(), triangle.data(), 4),
        DrwShapeFactory<eSHAPE_POLYLINE>::CreateShape(pen.get(), triangle.data(), 3)};
    for (const ShapePtr& shape : shapes) {
        for (const bool transparent : {false, true}) {
            const Picture picture;
            const bool open = shape == shapes.back();
            CHECK(picture.Draw(shape->SetBkColor(Green).SetTransparent(transparent)));
            CHECK(picture.At(25, 10) == Red);
            // Inside all four outlines: for the triangle, 22 + 22 is less than 60, the sum along
            // its slanting side. The open one stays grey even when it is opaque.
            CHECK(picture.At(22, 22) == (transparent || open ? Grey : Green));
        }
    }
}

TEST_CASE_FIXTURE(Picture, "the gaps of an opaque dotted line take its background colour") {
    const ShapePtr line =
        DrwShapeFactory<eSHAPE_LINE>::CreateShape(MakePen(PS_DOT, Red).get(), 0, 5, 60, 5);
    CHECK(Draw(line->SetBkColor(Green)));
    CHECK(Count(Red) > 0);
    CHECK(Count(Red) + Count(Green) == 60);
}

TEST_CASE_FIXTURE(Picture, "a flipped arc is the mirror image, not the rest of the circle") {
    const ShapePtr arc =
        DrwShapeFactory<eSHAPE_ARC>::CreateShape(Pen.get(), {10, 10, 50, 50}, 50, 30, 30, 10);
    CHECK(Draw(arc->SetFlipHorizontal(true)));
    CHECK(Count(Red) > 20);
    // Unflipped, the arc runs counterclockwise from the right to the top, the upper right quarter.
    // Its mirror image is the upper left one, between 10 and 30 both ways. Mirroring the end
    // points without swapping them would give the other three quarters.
    CHECK(Count(Red, {0, 0, 32, 32}) == Count(Red));
}

TEST_CASE_FIXTURE(Picture, "drawing keeps to its clip and restores all but the clip region") {
    const ShapePtr box = GreenBox(Pen.get(), {0, 0, 50, 50});
    const NotePtr note = DrwNoteFactory::CreateNote(MakeTestFont().get(), L"text", 20, 20);
    const auto settings = [&] {
        return std::tuple(GetCurrentObject(Dc, OBJ_PEN), GetCurrentObject(Dc, OBJ_BRUSH),
                          GetCurrentObject(Dc, OBJ_FONT), GetBkMode(Dc), GetBkColor(Dc),
                          GetTextColor(Dc));
    };
    const RECT clip{10, 10, 20, 20};
    const UniqueRegion region(CreateRectRgnIndirect(&Everywhere));
    SetBkMode(Dc, TRANSPARENT);
    const auto before = settings();

    for (iDISPLAY_ENTITY* entity : std::array<iDISPLAY_ENTITY*, 2>{note.get(), box.get()}) {
        SelectClipRgn(Dc, region.get());
        CHECK(!entity->DrawClipped(Dc, nullptr, nullptr));
        CHECK(GetClipRgn(Dc, region.get()) == 1);
        CHECK(entity->Draw(Dc, nullptr));
        CHECK(entity->DrawClipped(Dc, &clip, nullptr));
        CHECK(GetClipRgn(Dc, region.get()) == 0);
        // The difference is the grey outside the clip: 3600 - 100 = 3500 pixels, if no call so far
        // has painted there.
        CHECK(Count(Grey) - Count(Grey, clip) == Side * Side - 100);
        CHECK(settings() == before);
    }
    CHECK(Count(Green) == 100);
}

TEST_CASE_FIXTURE(Picture, "a note is drawn around its offsets") {
    const NotePtr note = DrwNoteFactory::CreateNote(MakeTestFont().get(), L"HH", 30, 20);
    CHECK(Draw(note->SetBkColor(Green)));
    const int halfWidth = static_cast<int>(note->GetWidth() / 2);
    const int halfHeight = static_cast<int>(note->GetHeight() / 2);
    // The background begins exactly at the offset less half the size; one pixel further left or up
    // is still grey.
    CHECK(At(30 - halfWidth, 20 - halfHeight) == Green);
    CHECK(At(29 - halfWidth, 20 - halfHeight) == Grey);
    CHECK(At(30 - halfWidth, 19 - halfHeight) == Grey);
    CHECK(Count(White) > 0);
}

TEST_CASE("a shape draws over a bottom-up buffer with padded rows") {
    const ShapePtr line =
        DrwShapeFactory<eSHAPE_LINE>::CreateShape(MakePen(PS_SOLID, Red).get(), 70, 80, 72, 82);
    std::vector<BYTE> buffer(16, 7);
    CHECK(line->DrawToBuffer(buffer.data(), nullptr));
    // Two pixels make 6 bytes, padded to 8. The bottom row comes first, with its red pixel second;
    // the top row has it first. A pixel is stored as blue, green, red, and bytes that the line
    // does not cover keep their 7.
    CHECK(buffer == std::vector<BYTE>{7, 7, 7, 0, 0, 255, 7, 7, 0, 0, 255, 7, 7, 7, 7, 7});
}

TEST_CASE("a note replaces its buffer") {
    const NotePtr note = DrwNoteFactory::CreateNote(MakeTestFont().get(), L"H ", 300, 200);
    const std::size_t stride = (std::size_t{3} * note->GetWidth() + 3) / 4 * 4;
    std::vector<BYTE> buffer(stride * note->GetHeight(), 7);
    CHECK(note->SetTransparent(true).DrawToBuffer(buffer.data(), nullptr));
    CHECK(buffer.back() == 0);
    CHECK(std::ranges::max(buffer) > 200);
}

TEST_CASE("a buffer whose last page is unmapped or read-only is an access violation") {
    constexpr std::size_t page = 4096;
    auto* pages = static_cast<BYTE*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE, PAGE_NOACCESS));
    VirtualAlloc(pages, page, MEM_COMMIT, PAGE_READWRITE);
    const ShapePtr box = GreenBox(MakePen(PS_SOLID, Red).get(), {0, 0, 4, 4});
    // Four rows of 12 bytes make 48, so the buffer ends with the page. One byte further on, its
    // last byte falls on the next page.
    BYTE* const lastFit = pages + page - 48;

    CHECK(box->DrawToBuffer(lastFit, nullptr));
    CHECK(!box->DrawToBuffer(lastFit + 1, nullptr));
    // Now the second page can be read but not written, so probing it by reading alone would not be
    // enough.
    VirtualAlloc(pages + page, page, MEM_COMMIT, PAGE_READONLY);
    CHECK(!box->DrawToBuffer(lastFit + 1, nullptr));
    CHECK(box->GetErrorText() == std::string("Access violation"));
    VirtualFree(pages, 0, MEM_RELEASE);
}
