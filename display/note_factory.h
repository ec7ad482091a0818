#pragma once

#include <memory>

#include "display/interfaces/note.h"

namespace MIRT_image {

using NotePtr = std::unique_ptr<iNOTE>;

class DrwNoteFactory {
public:
    /// A note centred on (x, y), or null when none can be made. It keeps a copy of the font.
    static NotePtr CreateNote(HFONT font, const wchar_t* text, int x, int y);
};

}  // namespace MIRT_image
