/*
 * Checks what a note refuses, how its size and offsets follow from its text, and what it keeps
 * when a call gives it nothing usable. Sizes are compared with what MeasureText answers for the
 * same font, so no pixel size is fixed here. The moves and alignments run on one note in sequence,
 * so their order matters.
 */
#include <array>
#include <climits>

#include "display/note_factory.h"
#include "tests/support/drawing.h"

using namespace MIRT_image;

namespace {

std::array<int, 2> OffsetsOf(const iNOTE& note) { return {note.GetOffsetX(), note.GetOffsetY()}; }

}  // namespace

TEST_CASE("a note needs a font and a text") {
    CHECK(!DrwNoteFactory::CreateNote(nullptr, L"text", 0, 0));
    CHECK(!DrwNoteFactory::CreateNote(MakeTestFont().get(), nullptr, 0, 0));
}

TEST_CASE("a note is as large as its text, rounded up to even, and stays centred on its offsets") {
    const UniqueFont font = MakeTestFont();
    const NotePtr note = DrwNoteFactory::CreateNote(font.get(), L"abc", 100, 50);
    for (const wchar_t* text : {L"abc", L"two\nlines"}) {
        const SIZE size = MeasureText(font.get(), text).value();
        note->SetText(text);
        CHECK(size.cx > 0);
        // Odd sizes go up by one and even ones stay: 21 gives 22 / 2 * 2 = 22, and 22 gives 23 / 2
        // * 2 = 22.
        CHECK(note->GetWidth() == (size.cx + 1) / 2 * 2);
        CHECK(note->GetHeight() == (size.cy + 1) / 2 * 2);
        CHECK(OffsetsOf(*note) == std::array{100, 50});
    }
    CHECK(OffsetsOf(note->MoveBy(-5, 10)) == std::array{95, 60});
    // The note stands at 95 by now, so the sum would overflow an int; it stops at INT_MAX instead.
    CHECK(OffsetsOf(note->MoveBy(INT_MAX, 0)) == std::array{INT_MAX, 60});

    // The cast to int is needed because the width is unsigned, and -x below would wrap around.
    const int x = static_cast<int>(note->GetWidth() / 2);
    const int y = static_cast<int>(note->GetHeight() / 2);
    // Aligning to one side also zeroes the offset of the other axis, whatever the moves before
    // left there.
    CHECK(OffsetsOf(note->AlignLeft()) == std::array{x, 0});
    CHECK(OffsetsOf(note->AlignRight()) == std::array{-x, 0});
    CHECK(OffsetsOf(note->AlignTop()) == std::array{0, y});
    CHECK(OffsetsOf(note->AlignBottom()) == std::array{0, -y});
    CHECK(OffsetsOf(note->AlignTopLeft()) == std::array{x, y});
    CHECK(OffsetsOf(note->AlignTopRight()) == std::array{-x, y});
    CHECK(note->ResetOffsets());
    CHECK(OffsetsOf(*note) == std::array{x, y});
}

TEST_CASE("a note keeps its font unless it is given a good one, and a null text empties it") {
    const NotePtr note = DrwNoteFactory::CreateNote(MakeTestFont().get(), L"abc", 0, 0);
    const unsigned width = note->GetWidth();
    CHECK(!note->SetFont(nullptr));
    // A stale handle is answered with true, so the width has to show that the old font is still in
    // use.
    CHECK(note->SetFont(Stale(MakeTestFont("Arial", 40))));
    CHECK(note->SetText(L"abc").GetWidth() == width);
    CHECK(!note->DrawToBuffer(nullptr, nullptr));
    CHECK(note->GetErrorText() == std::string("Access violation"));

    CHECK(note->SetText(nullptr).GetText() == std::wstring());
    CHECK(note->GetWidth() == 0);
    // With no text there is nothing to draw, so the null buffer that failed above is accepted.
    CHECK(note->DrawToBuffer(nullptr, nullptr));
}
