#include "visual_object/elements/caption_font.h"

#include <cstddef>
#include <cstring>

namespace MIRT_image_impl {

using namespace MIRT_image;

UniqueFont F_MakeDefaultFont() {
    if (!BorrowScreenDC()) return nullptr;
    LOGFONTA font{};
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    return MakeFont(font);
}

UniqueFont F_CopyFont(HFONT font) {
    const auto description = Describe<LOGFONTA>(font);
    return description ? MakeFont(*description) : nullptr;
}

bool F_IsSameFont(HFONT a, HFONT b) {
    const auto first = Describe<LOGFONTA>(a);
    const auto second = Describe<LOGFONTA>(b);
    // The fields before the face name lie without gaps; what follows the name's null is arbitrary.
    return first && second && std::memcmp(&*first, &*second, offsetof(LOGFONTA, lfFaceName)) == 0 &&
           std::strncmp(first->lfFaceName, second->lfFaceName, LF_FACESIZE) == 0;
}

}  // namespace MIRT_image_impl
