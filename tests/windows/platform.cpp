// What the portable tests need from the Windows builds.

#include <memory>
#include <stdexcept>

#include "tests/support/apartment.h"
#include "tests/support/host.h"
#include "tests/windows/library.h"

namespace {

/// The records of an old-style metafile hold the arguments unchanged, though last to first.
int CALLBACK ReadRecord(HDC, HANDLETABLE*, METARECORD* record, int, LPARAM parameter) {
    auto& drawing = *reinterpret_cast<Drawing*>(parameter);  // NOLINT(*-no-int-to-ptr)
    const auto* first = reinterpret_cast<const short*>(record->rdParm);
    // rdSize counts 16-bit words and includes the header of three, the size and the function. Read
    // as short, a negative coordinate keeps its sign.
    const std::vector<int> words(first, first + record->rdSize - 3);
    const auto take = [&](const char* call, auto begin, auto end) {
        drawing.Call = call;
        drawing.Coordinates.insert(drawing.Coordinates.end(), begin, end);
    };
    switch (record->rdFunction) {
        case META_MOVETO:
        // The record holds y before x, so reading it backwards gives x, y. A move and the line
        // after it append to the same list, which becomes x1, y1, x2, y2.
        case META_LINETO: take("line", words.rbegin(), words.rend()); break;
        case META_RECTANGLE: take("rectangle", words.rbegin(), words.rend()); break;
        case META_ELLIPSE: take("ellipse", words.rbegin(), words.rend()); break;
        case META_ARC: take("arc", words.rbegin(), words.rend()); break;
        // The first word is the number of points; the points follow in their natural order.
        case META_POLYLINE: take("polyline", words.begin() + 1, words.end()); break;
        case META_POLYGON: take("polygon", words.begin() + 1, words.end()); break;
        case META_CREATEPENINDIRECT:
            if (!drawing.Call.empty()) break;  // The device context's own pen, coming back.
            drawing.PenStyle = words.at(0);
            // The words are the style, two for the width and two for the colour, low half first.
            drawing.PenColor = MAKELONG(words.at(3), words.at(4));
            break;
        default: break;
    }
    return TRUE;
}

/// What a thread that StartThread starts is to run.
struct ThreadStart {
    void (*Run)(void*, bool);
    void* Argument;
};

DWORD WINAPI RunInApartment(void* start) {
    // The temporary owner frees the record as soon as it is copied, before Run is called.
    const ThreadStart begin = *std::unique_ptr<ThreadStart>(static_cast<ThreadStart*>(start));
    const bool entered = SUCCEEDED(CoInitialize(nullptr));
    begin.Run(begin.Argument, entered);
    // Balances a successful CoInitialize, which S_FALSE is too; a failed one must not be balanced.
    if (entered) CoUninitialize();
    return 0;
}

}  // namespace

Drawing DrawingOf(MIRT_image::iDISPLAY_ENTITY& shape) {
    HDC dc = CreateMetaFileA(nullptr);
    shape.DrawClipped(dc, &Everywhere, nullptr);
    HMETAFILE metafile = CloseMetaFile(dc);

    Drawing drawing;
    const MIRT_image::MemoryDC player(CreateCompatibleDC(nullptr));
    // The callback plays nothing back, so the player stays blank. The drawing is complete when
    // this returns.
    EnumMetaFile(player.get(), metafile, ReadRecord, reinterpret_cast<LPARAM>(&drawing));
    DeleteMetaFile(metafile);
    return drawing;
}

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    return Export<decltype(DllGetClassObject)>("DllGetClassObject")(clsid, iid, object);
}

HRESULT CanUnloadNow() { return Export<decltype(DllCanUnloadNow)>("DllCanUnloadNow")(); }

// MinGW's C++ library, with the Windows thread model, has no std::thread.
void* StartThread(void (*run)(void*, bool), void* argument) {
    // Owned here until the thread exists, so that a failed start frees it. The later release does
    // not touch the memory, which the thread may have freed by then.
    auto start = std::make_unique<ThreadStart>(ThreadStart{run, argument});
    HANDLE thread = CreateThread(nullptr, 0, &RunInApartment, start.get(), 0, nullptr);
    if (!thread) throw std::runtime_error("no thread could be started");
    static_cast<void>(start.release());  // The thread's now.
    return thread;
}

void JoinThread(void* thread) {
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

void GiveWay() { SwitchToThread(); }
