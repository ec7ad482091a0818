/*
 * Tests the caption of a text box: its text, font, colour and visibility, the box fitted around
 * it, and its export. The fixture shows a text box at 100,50, with the text as a note in one
 * container and the rectangle in another. A change of text or font resizes the rectangle, whereas
 * colour and visibility are written into the note that is already there. One case copies a caption
 * between two text boxes that have no host.
 */
#include <locale>

#include "tests/support/host.h"
#include "visual_object/kinds/text_box.h"

using namespace MIRT_image_impl;

namespace {

struct TextBox : Host {
    TextBox() {
        Show(Object->CreateTextBox(nullptr, 100, 50));
        Object->SetCaptionText(L"text");
        Shapes.TakeLog();
    }

    std::string FaceName() const {
        return Describe<LOGFONTA>(Object->GetCaptionFont()).value().lfFaceName;
    }
};

}  // namespace

TEST_CASE_FIXTURE(TextBox, "a caption's box is fitted to its text") {
    Object->SetCaptionText(L"two\nlines");
    const SIZE size = MeasureText(Object->GetCaptionFont(), L"two\nlines").value();
    // Half the text's size without its fraction, plus a margin of 5 across and 2 down: a text 31
    // wide gives 15 + 5 = 20, so a box 40 wide with edges at 79 and 120.
    const double halfWidth = std::trunc(size.cx / 2.0) + 5;
    const double halfHeight = std::trunc(size.cy / 2.0) + 2;
    CHECK(Object->GetWidth() == 2 * halfWidth);
    CHECK(BoundingRect() ==
          Edges{99 - halfWidth, 49 - halfHeight, 100 + halfWidth, 50 + halfHeight});
    CHECK(Note().GetText() == std::wstring(L"two\nlines"));
    CHECK(Note().IsTransparent());

    Object->SetCaptionText(Object->GetCaptionText());
    CHECK(Shapes.TakeLog() == "~rectangle");
    CHECK(Object->SetCaptionText(nullptr)->GetCaptionText() == nullptr);
    CHECK(Object->GetWidth() == 10);
}

TEST_CASE_FIXTURE(TextBox, "colour and visibility reach the note in place; selecting renews it") {
    Object->SetCaptionColor(Red)->SetCaptionVisible(false);
    CHECK(!Object->GetVisible());
    CHECK(Notes.TakeLog() == "");
    for (const bool selected : {true, false}) {
        // The second pass reads the note that selecting has just put in, so a renewed note must
        // take over the colour and the hidden state.
        CHECK(Note().GetTextColor() == Red);
        CHECK(!Note().IsVisible());
        Object->SetSelected(selected, true);
        CHECK(Notes.TakeLog() == "-note +note");
    }
}

TEST_CASE_FIXTURE(TextBox,
                  "a caption keeps a copy of its font, and keeps it when given a bad one") {
    // The font passed in is deleted at the end of this statement, so a caption that kept the
    // handle instead of a copy would be left with a dead one.
    Object->SetCaptionFont(MakeTestFont("Arial").get());
    const HFONT held = Object->GetCaptionFont();
    CHECK(Object->SetCaptionFont(MakeTestFont("Arial").get())->GetCaptionFont() == held);
    Object->SetCaptionFont(MakeTestFont("Courier New").get());
    CHECK(FaceName() == "Courier New");

    for (const HFONT bad : {HFONT{}, Stale(MakeTestFont())}) {
        Object->SetCaptionFont(bad);
        // The error is read first, because the next call on the object replaces it.
        CHECK(Error() ==
              "VisualObjectImpl<MIRT_image::eVISUAL_OBJECT_TEXT,N>::I_CaptionSetFont(...) error");
        CHECK(FaceName() == "Courier New");
        CHECK(MoveBy(1, 1));
    }
}

TEST_CASE_FIXTURE(TextBox, "a font that its box cannot follow at once is kept, the box fitted") {
    const UniqueFont font = MakeTestFont("Courier New", 24);
    TextBox twin;
    twin.Object->SetCaptionFont(font.get());
    // If both fonts made the box equally wide, the comparison with the twin would prove nothing
    // about the fitting.
    REQUIRE(twin.Object->GetWidth() != Object->GetWidth());

    Shapes.Refusal.Arm(1);
    Object->SetCaptionFont(font.get());
    CHECK(Error() != "");
    CHECK(FaceName() == "Courier New");
    CHECK(BoundingRect() == twin.BoundingRect());
    CHECK(Trace(Shapes, 0) == Trace(twin.Shapes, 0));
    CHECK(Note().GetWidth() == twin.Note().GetWidth());
}

TEST_CASE_FIXTURE(TextBox, "the text stays in its box through drags and small steps") {
    CHECK(Drag(100, 50, 10, 5));
    CHECK(Notes.TakeLog() == "~note");
    for (int step = 1; step <= 50; ++step) Object->SetX(110 + step * 0.75)->SetY(55 - step * 0.75);
    CHECK(Notes.TakeLog() == "");
    // Fifty steps of 0.75 lead from 110 to 147.5, shown as 147. Had each step been cut to whole
    // units, the note would still be at 110.
    CHECK(Note().GetOffsetX() == 147);
    CHECK(Note().GetOffsetY() == 17);

    CHECK((Object->RotateLeft() && Object->FlipX() && Object->Scale(0) && Object->AddVertex(1, 1)));
    CHECK(Points() == "147.5,17.5");
}

TEST_CASE("one caption copies font, text and colour from another") {
    OvlVisualObjectTextBox source({0, 0});
    OvlVisualObjectTextBox copy({0, 0});
    CHECK(source.I_CaptionSet(MakeTestFont().get(), L"words", Red));
    CHECK(copy.I_CaptionOperatorEqual(source.Caption));
    CHECK(copy.CaptionGetText() == std::wstring(L"words"));
    CHECK(copy.CaptionGetColor() == Red);
    CHECK(F_IsSameFont(UniqueFont(copy.I_CaptionCreateFont()).get(), source.CaptionGetFont()));
}

TEST_CASE_FIXTURE(TextBox, "a caption is exported line by line, unescaped") {
    const auto block = [](std::initializer_list<const wchar_t*> lines) {
        // The export below is asked for with zooms 2 and 3 and shifts 1 and -2: 100 * 2 + 1 = 201
        // and 50 * 3 - 2 = 148.
        std::wstring text =
            L"\t\t<TextBox>\n\t\t\t<Point x =\"201\" y =\"148\" />\n\t\t\t<Notes>\n";
        for (const wchar_t* line : lines)
            text += L"\t\t\t\t<Note text=\"" + (line + std::wstring(L"\" />\n"));
        return text + L"\t\t\t</Notes>\n\t\t</TextBox>\n";
    };
    const auto exported = [&](const wchar_t* text) {
        return ExportOf(*Object->SetCaptionText(text), 2, 3, 1, -2);
    };
    // A newline ends a line and does not start one, so a trailing newline adds no empty note. A
    // carriage return does not break the line and stays in its text.
    CHECK(exported(L"a\nb\n") == block({L"a", L"b"}));
    CHECK(exported(L"\n") == block({L""}));
    CHECK(exported(L"a\r\n\n\"<&") == block({L"a\r", L"", L"\"<&"}));

    wchar_t untouched = L'#';
    CHECK(Object->SetCaptionText(L"")->WriteText(&untouched, 1, 1, 0, 0) == 0);
    CHECK(untouched == L'#');
}

TEST_CASE_FIXTURE(TextBox, "exported numbers have six digits and a point, in any locale") {
    struct Comma : std::numpunct<wchar_t> {
        wchar_t do_decimal_point() const override { return L','; }
    };
    // The locale owns the new facet and deletes it. A failed CHECK does not end the case, so the
    // former global locale is still restored below.
    const std::locale before = std::locale::global({std::locale::classic(), new Comma});
    CHECK(Object->SetXY(1234567, 0.00001234));
    CHECK(Points() == "1.23457e+06,1.234e-05");
    CHECK(Object->SetXY(-3.25, 100000));
    CHECK(Points() == "-3.25,100000");
    std::locale::global(before);
}
