#include "display/note_factory.h"

#include "display/display_note.h"

namespace MIRT_image {

NotePtr DrwNoteFactory::CreateNote(HFONT font, const wchar_t* text, int x, int y) {
    try {
        return std::make_unique<DrwImageNote>(font, text, x, y);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace MIRT_image
