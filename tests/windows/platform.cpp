// What the portable tests need from the Windows builds.

#include "tests/support/host.h"
#include "tests/windows/library.h"

namespace {

/// The records of an old-style metafile hold the arguments unchanged, though last to first.
int CALLBACK ReadRecord(HDC, HANDLETABLE*, METARECORD* record, int, LPARAM parameter) {
    auto& drawing = *reinterpret_cast<Drawing*>(parameter);  // NOLINT(*-no-int-to-ptr)
    const auto* first = reinterpret_cast<const short*>(record->rdParm);
    const std::vector<int> words(first, first + record->rdSize - 3);
    const auto take = [&](const char* call, auto begin, auto end) {
        drawing.Call = call;
        drawing.Coordinates.insert(drawing.Coordinates.end(), begin, end);
    };
    switch (record->rdFunction) {
        case META_MOVETO:
        case META_LINETO: take("line", words.rbegin(), words.rend()); break;
        case META_RECTANGLE: take("rectangle", words.rbegin(), words.rend()); break;
        case META_ELLIPSE: take("ellipse", words.rbegin(), words.rend()); break;
        case META_ARC: take("arc", words.rbegin(), words.rend()); break;
        case META_POLYLINE: take("polyline", words.begin() + 1, words.end()); break;
        case META_POLYGON: take("polygon", words.begin() + 1, words.end()); break;
        case META_CREATEPENINDIRECT:
            if (!drawing.Call.empty()) break;  // The device context's own pen, coming back.
            drawing.PenStyle = words.at(0);
            drawing.PenColor = MAKELONG(words.at(3), words.at(4));
            break;
        default: break;
    }
    return TRUE;
}

}  // namespace

Drawing DrawingOf(MIRT_image::iDISPLAY_ENTITY& shape) {
    HDC dc = CreateMetaFileA(nullptr);
    shape.DrawClipped(dc, &Everywhere, nullptr);
    HMETAFILE metafile = CloseMetaFile(dc);

    Drawing drawing;
    const MIRT_image::MemoryDC player(CreateCompatibleDC(nullptr));
    EnumMetaFile(player.get(), metafile, ReadRecord, reinterpret_cast<LPARAM>(&drawing));
    DeleteMetaFile(metafile);
    return drawing;
}

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    return Export<decltype(DllGetClassObject)>("DllGetClassObject")(clsid, iid, object);
}

HRESULT CanUnloadNow() { return Export<decltype(DllCanUnloadNow)>("DllCanUnloadNow")(); }
