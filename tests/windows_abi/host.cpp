// A host built with the Windows C++ ABI and no C or C++ library, which knows the library only by
// its installed headers and the DLL. It drives every kind and every operation of the entities that
// come into its containers, and checks that nothing is left over on either side.

#include <malloc.h>
#include <windows.h>

#include "com/interfaces/visual_object.h"
#include "display/interfaces/note.h"
#include "display/interfaces/shape.h"

using MIRT_image::eSHAPE;
using MIRT_image::iCLIENT_RATIO;
using MIRT_image::iDISPLAY_CONTAINER;
using MIRT_image::iDISPLAY_ENTITY;
using MIRT_image::iNOTE;
using MIRT_image::iSHAPE;
using MIRT_image_com::IVisualObject;
using Size = decltype(sizeof 0);

// What a C library would give the compiler's own code.
extern "C" {
// The compiler refers to this symbol as soon as code uses floating point, and the link fails
// without it.
int _fltused = 0;

// Compilers call this and memcpy for plain initializations and copies too, so both must exist even
// where no code names them.
void* __cdecl memset(void* to, int value, Size size) {
    auto* bytes = static_cast<unsigned char*>(to);
    for (Size i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(value);
    return to;
}

void* __cdecl memcpy(void* to, const void* from, Size size) {
    auto* bytes = static_cast<unsigned char*>(to);
    for (Size i = 0; i < size; ++i) bytes[i] = static_cast<const unsigned char*>(from)[i];
    return to;
}
}

namespace {

template <class Char>
Size Length(const Char* text) {
    Size length = 0;
    while (text[length]) ++length;
    return length;
}

void Print(const char* text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(Length(text)), &written,
              nullptr);
}

// Writes the digits from the end of the buffer backwards, and its last byte stays 0 to end the
// text. For -42 that is 2, 4 and then the sign. The loop runs at least once, so that 0 prints a
// digit.
void Print(long number) {
    char digits[24] = {};
    char* first = digits + sizeof digits - 1;
    const bool negative = number < 0;
    // Negated as unsigned, since the smallest long has no positive counterpart.
    unsigned long rest = negative ? 0UL - static_cast<unsigned long>(number) : number;
    do {
        *--first = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (negative) *--first = '-';
    Print(first);
}

/// Counts the checks, and prints each that fails with what it was about.
struct Checks {
    // A failure is printed and counted, but the caller goes on. Code that depends on a checked
    // pointer therefore needs its own test after the check.
    void operator()(bool passed, const char* condition, int line) {
        ++Count;
        if (passed) return;
        ++Failed;
        Print(Subject);
        Print(", line ");
        Print(static_cast<long>(line));
        Print(": ");
        Print(condition);
        Print("\n");
    }

    // What the checks are about at the moment: Drive sets it to the name of the kind, and start
    // sets it back for the totals.
    const char* Subject = "host";
    long Count = 0;
    long Failed = 0;
} checks;

#define CHECK(condition) checks((condition), #condition, __LINE__)

/// The host's own heap, which nothing of the DLL may reach.
struct {
    long Allocations = 0;
    long Frees = 0;
} heap;

// Ends the process when memory runs out, so that operator new does not return null and its callers
// need no test.
void* Allocate(Size size) {
    ++heap.Allocations;
    void* memory = HeapAlloc(GetProcessHeap(), 0, size);
    if (!memory) ExitProcess(2);
    return memory;
}

// Null is not counted, as deleting it is allowed and would upset the balance of allocations and
// frees.
void Free(void* memory) {
    if (!memory) return;
    ++heap.Frees;
    HeapFree(GetProcessHeap(), 0, memory);
}

}  // namespace

// The Windows C++ ABI puts this into the table of an abstract class for its pure virtual
// functions, so the link needs it. Its exit code, 3, differs from that of failed checks, 1, and of
// exhausted memory, 2.
extern "C" int __cdecl _purecall() {
    Print("a pure virtual operation was called\n");
    ExitProcess(3);
}

// The host's own new and delete go through the two counters. The memory of the DLL's entities must
// not come back this way: it was not counted as allocated here, and the totals at the end would
// differ.
void* operator new(Size size) { return Allocate(size); }
void* operator new[](Size size) { return Allocate(size); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete(void* memory, Size) noexcept { Free(memory); }
void operator delete[](void* memory) noexcept { Free(memory); }

namespace {

template <class Char>
bool Same(const Char* text, const Char* other) {
    // Null equals null alone, not the empty text.
    if (!text || !other) return text == other;
    while (*text && *text == *other) ++text, ++other;
    return *text == *other;
}

bool EndsWith(const wchar_t* text, const wchar_t* end) {
    if (!text) return false;
    const Size length = Length(text);
    // The length is compared first; otherwise a text shorter than the end would be read from
    // before its start.
    return length >= Length(end) && Same(text + length - Length(end), end);
}

/// A strict container: it deletes an entity as soon as it comes back, and can refuse an add.
class Container final : public iDISPLAY_CONTAINER {
public:
    // An old entity that is not held, or a null one, leaves place at Count. Two nulls and an
    // unknown entity are recorded as failed checks. A refusal hits plain additions alone, so the
    // library can still exchange and take out while Refusals is above 0.
    bool Exchange(iDISPLAY_ENTITY* newEntity, iDISPLAY_ENTITY* oldEntity) override {
        int place = 0;
        while (place < Count && Entities[place] != oldEntity) ++place;
        CHECK(newEntity || oldEntity);
        CHECK(!oldEntity || place < Count);
        if (!oldEntity && Refusals > 0) {
            --Refusals;
            return false;
        }
        // An exchange needs the old entity, and an addition needs a free place. An exchange in a
        // full container is fine, as the number does not grow.
        if (oldEntity ? place == Count : Count == Capacity) return false;

        // Counted after the refusals, so that Received and Deleted are equal once each accepted
        // entity has come back.
        Received += newEntity != nullptr;
        if (!oldEntity) {
            Entities[Count++] = newEntity;
        } else if (newEntity) {
            Entities[place] = newEntity;
        } else {
            // Count falls first, so that the last move reads the old last entity and nothing
            // beyond it. Of three entities, taking out the first moves the second to 0 and the
            // third to 1, which keeps the drawing order.
            for (--Count; place < Count; ++place) Entities[place] = Entities[place + 1];
        }
        Deleted += oldEntity != nullptr;
        // Last, when the list no longer holds the entity, so that nothing reached from its
        // destructor finds it here. Deleting null does nothing.
        delete oldEntity;
        return true;
    }

    static constexpr int Capacity = 64;
    iDISPLAY_ENTITY* Entities[Capacity] = {};
    int Count = 0;
    int Refusals = 0;
    int Received = 0;
    int Deleted = 0;
    // Attach takes the address of a pointer to the container, so the pointer has to live as long
    // as the attachment.
    iDISPLAY_CONTAINER* Self = this;
};

/// A pixel is half a millimetre.
class Ratio final : public iCLIENT_RATIO {
public:
    // Expects to be called in two steps: without a buffer and with a length of 0 to learn the
    // length, then with that length and a zeroed buffer that has room for the terminator too.
    bool __cdecl GetRatio(double* rx, double* ry, int* length, wchar_t* buffer) override {
        ++Calls;
        CHECK(*length == (buffer ? FormatLength : 0));
        *rx = 0.5;
        *ry = 0.5;
        *length = FormatLength;
        // Runs to FormatLength inclusive, which copies the terminator. Without a buffer it does
        // not run at all.
        for (int i = 0; buffer && i <= FormatLength; ++i) {
            CHECK(buffer[i] == 0);
            buffer[i] = Format[i];
        }
        return true;
    }

    static constexpr wchar_t Format[] = L"%.1f mm";
    // The array has 8 elements with its terminator, so the length is 7.
    static constexpr int FormatLength = sizeof Format / sizeof Format[0] - 1;
    int Calls = 0;
};

/// Everything that the DLL holds: GDI objects and the bytes of its C library's heap.
struct Footprint {
    long Handles = 0;
    long Bytes = 0;
};

// Tries each possible handle index and then walks the heap of msvcrt.dll. Two measurements can be
// compared only if the host holds the same GDI objects at both, as its own are counted along with
// the DLL's.
Footprint Measure() {
    Footprint now;
    // Wine counts no GDI objects for GetGuiResources, but takes a bare index for a handle.
    for (ULONG index = 1; index <= 0xFFFF; ++index) {
        now.Handles += GetObjectType(ULongToHandle(index)) != 0;
    }
    using HeapWalk = decltype(&_heapwalk);
    // Looked up at run time, as the host itself links no C library. The declaration in the header
    // serves for the type alone.
    const auto walk = reinterpret_cast<HeapWalk>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), "_heapwalk")));
    CHECK(walk != nullptr);
    // A zeroed block starts the walk, and each call moves it on to the next. The end of the heap
    // answers something other than _HEAPOK, as a damaged heap does.
    for (_HEAPINFO block{}; walk && walk(&block) == _HEAPOK;) {
        if (block._useflag == _USEDENTRY) now.Bytes += static_cast<long>(block._size);
    }
    return now;
}

/// Draws `entity`, of `width` by `height` pixels, into a buffer and into `dc`, and changes and
/// restores its state.
void CheckEntity(iDISPLAY_ENTITY& entity, int width, int height, HDC dc) {
    CHECK(entity.GetErrorText() && !*entity.GetErrorText());
    const COLORREF color = entity.GetBkColor();
    const bool transparent = entity.IsTransparent();
    const bool visible = entity.IsVisible();
    // The setters return the entity itself for chaining, so the address is compared as well as the
    // value.
    CHECK(&entity.SetBkColor(0x123456) == &entity && entity.GetBkColor() == 0x123456);
    CHECK(&entity.SetTransparent(!transparent) == &entity && entity.IsTransparent() != transparent);
    CHECK(&entity.SetVisible(!visible) == &entity && entity.IsVisible() != visible);
    entity.SetBkColor(color).SetTransparent(transparent).SetVisible(visible);
    CHECK(entity.GetBkColor() == color && entity.IsTransparent() == transparent);
    CHECK(entity.IsVisible() == visible);

    constexpr int Guard = 16;
    // Rows are padded to a multiple of four bytes: a width of 5 takes 15 bytes, padded to 16. A
    // width or height of 0 leaves nothing but the guard.
    const int size = (width * 3 + 3) / 4 * 4 * height;
    auto* const bits = new unsigned char[size + Guard];
    // A byte that still holds 0x55 counts as untouched, both in the picture and in the guard
    // behind it.
    memset(bits, 0x55, size + Guard);
    // Has to succeed for an invisible entity too, which must then leave the buffer as it is.
    CHECK(entity.DrawToBuffer(bits, nullptr));
    CHECK(entity.GetErrorText() && !*entity.GetErrorText());
    bool drawn = false;
    for (int i = 0; i < size; ++i) drawn |= bits[i] != 0x55;
    bool overrun = false;
    for (int i = size; i < size + Guard; ++i) overrun |= bits[i] != 0x55;
    CHECK(!overrun);
    // A line of no length covers one pixel, but draws none.
    CHECK(visible ? drawn || width * height <= 1 : !drawn);
    delete[] bits;

    const RECT everywhere{-30000, -30000, 30000, 30000};
    CHECK(entity.DrawClipped(dc, &everywhere, nullptr));
    // A null clip is refused here, while Draw accepts null in the same place.
    CHECK(!entity.DrawClipped(dc, nullptr, nullptr));
    CHECK(entity.Draw(dc, nullptr));
}

// Expects a shape with no rotation, zoom or flip, and leaves it so, at its old position. Drive can
// therefore run it again on the same shapes after the drag. The pen is not put back.
void CheckShape(iSHAPE& shape, HDC dc) {
    const eSHAPE kind = shape.GetKind();
    CHECK(kind == MIRT_image::eSHAPE_LINE || kind == MIRT_image::eSHAPE_RECTANGLE ||
          kind == MIRT_image::eSHAPE_ELLIPSE || kind == MIRT_image::eSHAPE_POLYLINE ||
          kind == MIRT_image::eSHAPE_ARC);
    const int x = shape.GetX();
    const int y = shape.GetY();
    const int width = shape.GetWidth();
    const int height = shape.GetHeight();
    CHECK(width >= 0 && height >= 0);
    CHECK(shape.GetAngle() == 0 && shape.GetZoom() == 1 && shape.GetXRatio() == 1);
    CHECK(!shape.GetFlipVertical() && !shape.GetFlipHorizontal());
    CheckEntity(shape, width, height, dc);

    CHECK(&shape.SetX(x + 7) == &shape && shape.GetX() == x + 7);
    CHECK(&shape.SetY(y - 3) == &shape && shape.GetY() == y - 3);
    // Adds to the two moves before: x + 7 + 2 is x + 9, and y - 3 + 4 is y + 1.
    CHECK(&shape.MoveBy(2, 4) == &shape && shape.GetX() == x + 9 && shape.GetY() == y + 1);
    CHECK(&shape.SetAngle(90) == &shape && shape.GetAngle() == 90);
    CHECK(&shape.SetZoom(2.5) == &shape && shape.GetZoom() == 2.5);
    CHECK(&shape.SetXRatio(0.5) == &shape && shape.GetXRatio() == 0.5);
    CHECK(&shape.SetFlipVertical(true) == &shape && shape.GetFlipVertical());
    CHECK(&shape.SetFlipHorizontal(true) == &shape && shape.GetFlipHorizontal());
    CHECK(shape.Reset());
    CHECK(shape.GetAngle() == 0 && shape.GetZoom() == 1 && shape.GetXRatio() == 1);
    CHECK(!shape.GetFlipVertical() && !shape.GetFlipHorizontal());
    // The position is set back by hand, and the size must then be what it was before the changes.
    shape.SetX(x).SetY(y);
    CHECK(shape.GetWidth() == width && shape.GetHeight() == height);

    const HRGN region = shape.CreateRegion();
    const bool closed = kind == MIRT_image::eSHAPE_RECTANGLE || kind == MIRT_image::eSHAPE_ELLIPSE;
    // Rectangles and ellipses must have a region and lines must have none. Polylines and arcs may
    // answer either way.
    CHECK(region || !closed);
    CHECK(!region || kind != MIRT_image::eSHAPE_LINE);
    // The region belongs to the caller. Left alone, it would raise the number of handles in the
    // second round.
    if (region) CHECK(DeleteObject(region));

    CHECK(!shape.SetPen(nullptr));
    const HPEN pen = CreatePen(PS_SOLID, 1, 0x0000FF);
    CHECK(shape.SetPen(pen));
    DeleteObject(pen);
}

// Compares the note with the caption of its object, so it must run while the two agree. It changes
// the offsets, colour, text and font, and puts them back for the next call.
void CheckNote(iNOTE& note, IVisualObject& object, HDC dc) {
    const unsigned width = note.GetWidth();
    const unsigned height = note.GetHeight();
    CHECK(width % 2 == 0 && height % 2 == 0);
    const wchar_t* const caption = object.GetCaptionText();
    // An object without a caption may answer null, but its note then holds an empty text.
    CHECK(Same(note.GetText(), caption ? caption : L""));
    CHECK(note.GetTextColor() == object.GetCaptionColor());
    CheckEntity(note, static_cast<int>(width), static_cast<int>(height), dc);

    const int x = note.GetOffsetX();
    const int y = note.GetOffsetY();
    CHECK(&note.SetOffsetX(x + 6) == &note && note.GetOffsetX() == x + 6);
    CHECK(&note.SetOffsetY(y - 2) == &note && note.GetOffsetY() == y - 2);
    // Undoes the two steps before, + 6 and - 2, and so must arrive at the old offsets.
    CHECK(&note.MoveBy(-6, 2) == &note && note.GetOffsetX() == x && note.GetOffsetY() == y);
    CHECK(&note.AlignLeft() == &note && &note.AlignRight() == &note);
    CHECK(&note.AlignTop() == &note && &note.AlignBottom() == &note);
    CHECK(&note.AlignTopRight() == &note && &note.AlignTopLeft() == &note);
    CHECK(note.ResetOffsets());
    note.SetOffsetX(x).SetOffsetY(y);

    const COLORREF color = note.GetTextColor();
    CHECK(&note.SetTextColor(0x00FF00) == &note && note.GetTextColor() == 0x00FF00);
    note.SetTextColor(color);
    CHECK(&note.SetText(L"W\nW") == &note && Same(note.GetText(), L"W\nW"));
    CHECK(&note.ClearText() == &note && Same(note.GetText(), L"") && note.GetWidth() == 0);
    CHECK(!note.SetFont(nullptr));
    // The font of the object's own caption, so that the old text gets its old size again below.
    CHECK(note.SetFont(object.GetCaptionFont()));
    note.SetText(caption ? caption : L"");
    CHECK(note.GetWidth() == width && note.GetHeight() == height);
}

void CheckEntities(const Container& notes, const Container& shapes, IVisualObject& object, HDC dc) {
    // A host knows which interface an entity has by the container that it is in.
    for (int i = 0; i < shapes.Count; ++i)
        CheckShape(*static_cast<iSHAPE*>(shapes.Entities[i]), dc);
    for (int i = 0; i < notes.Count; ++i) {
        CheckNote(*static_cast<iNOTE*>(notes.Entities[i]), object, dc);
    }
}

// Asks for the length without a buffer, then writes into one that is larger by the terminator,
// which the length does not include. Both calls must agree on the length.
void CheckExport(IVisualObject& object) {
    const int length = object.WriteText(nullptr, 2, 2, 10, 10);
    CHECK(length >= 0);
    if (length <= 0) return;  // Text boxes and densities export nothing.
    auto* const text = new wchar_t[length + 1];
    CHECK(object.WriteText(text, 2, 2, 10, 10) == length);
    CHECK(text[length] == 0);
    delete[] text;
}

/// The samples of the other tests' table of kinds, which this host cannot include without a C++
/// library, and what it expects of each.
struct Kind {
    const char* Name;
    int Id;
    // Whether creating the object asks the ratio at least once; if false, it must not be asked at
    // all.
    bool Measures;
    bool FormatsCaption;  ///< With the ratio's format, so that its caption ends in " mm".
    // Whether a caption set later shows up in a note. If false, Drive skips the checks of the
    // caption and the note.
    bool Captioned;
    bool (*Create)(IVisualObject& object, iCLIENT_RATIO* ratio);
    double GripX;  ///< Where a drag moves the whole object; for the angle between lines, a line.
    double GripY;
};

using I = IVisualObject;
using R = iCLIENT_RATIO*;

constexpr Kind Kinds[] = {
    {"ellipse", 15, true, true, true,
     [](I& o, R r) { return o.CreateEllipse(r, 100, 60, 8, 8, 2, 200, 200); }, 235, 179},
    {"rectangle", 16, true, true, true,
     [](I& o, R r) { return o.CreateRectangle(r, 100, 60, 8, 8, 2, 200, 200); }, 175, 170},
    {"distance", 14, true, true, true,
     [](I& o, R r) { return o.CreateDistance(r, 100, 8, 8, 2, 200, 200); }, 180, 200},
    {"angle", 17, true, false, true,
     [](I& o, R r) { return o.CreateAngle(r, 90, 8, 8, 2, 200, 200); }, 250, 200},
    {"angle between lines", 18, true, false, true,
     [](I& o, R r) { return o.CreateAngleBetweenLines(r, 100, 8, 8, 2, 200, 200); }, 180, 150},
    {"text box", 7, false, false, true, [](I& o, R r) { return o.CreateTextBox(r, 200, 200); }, 200,
     200},
    {"density", 8, false, false, true,
     [](I& o, R r) { return o.CreateDensity(r, 8, 8, 2, 200, 200); }, 200, 200},
    {"call-out", 20, false, false, true,
     [](I& o, R r) { return o.CreateCallOut(r, 10, 20, 2, 200, 200); }, 199.5, 199.5},
    {"arrow", 19, false, false, false,
     [](I& o, R r) { return o.CreateArrow(r, 100, 10, 20, 2, 200, 200); }, 220, 200},
    {"polygon", 23, true, true, true,
     [](I& o, R r) {
         // A polygon grows corner by corner: the first comes with its creation, the second from
         // AddVertex and the third from FinishPolygon, which ends it. The first step that fails
         // ends the chain and makes Create answer false.
         return o.CreatePolygon(r, 100, 8, 8, 2, 200, 200) && o.AddVertex(250, 200) &&
                o.FinishPolygon(200, 120);
     },
     180, 200},
};

// Takes one object through its whole life: created, refused once, attached, changed, dragged,
// moved, detached and released. The order matters, as the entities can be checked only while
// attached, and the containers must be empty before they go out of scope.
void Drive(const Kind& kind, IClassFactory& factory, HDC dc) {
    checks.Subject = kind.Name;
    void* created = nullptr;
    CHECK(factory.CreateInstance(nullptr, MIRT_image_com::IID_IVisualObject, &created) == S_OK);
    if (!created) return;
    IVisualObject& object = *static_cast<IVisualObject*>(created);
    Container notes;
    Container shapes;
    Ratio ratio;
    CHECK(kind.Create(object, &ratio));
    CHECK(object.GetKind() == kind.Id);
    CHECK((ratio.Calls > 0) == kind.Measures);
    CHECK(!kind.FormatsCaption || EndsWith(object.GetCaptionText(), L" mm"));

    // Makes the first addition to the shapes fail. Attach has to report that, and the second
    // attempt must succeed as if the first had not happened: a note left over from it would break
    // the count of 1 below.
    shapes.Refusals = 1;
    CHECK(!object.Attach(&notes.Self, &shapes.Self));
    CHECK(Same(object.GetLastErrorText(), "attachment-error"));
    CHECK(object.Attach(&notes.Self, &shapes.Self));
    CHECK(!*object.GetLastErrorText());
    CHECK(shapes.Count > 0);
    CheckEntities(notes, shapes, object, dc);

    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    object.GetBoundingRect(&left, &top, &right, &bottom);
    CHECK(left <= right && top <= bottom);
    CHECK(object.GetLeft() <= object.GetRight() && object.GetTop() <= object.GetBottom());
    CheckExport(object);

    CHECK(object.SetCaptionText(L"Changed") == &object);
    if (kind.Captioned) {
        CHECK(Same(object.GetCaptionText(), L"Changed"));
        CHECK(notes.Count == 1);
        // Count is tested again, since the failed check above does not stop an empty container
        // from being read.
        CHECK(notes.Count && Same(static_cast<iNOTE*>(notes.Entities[0])->GetText(), L"Changed"));
    }
    CHECK(object.SetSelected(true, true) == &object && object.GetSelected());
    // Dragging must hand over new shapes, not just change the numbers of the object, so Received
    // has to grow.
    const int exchanged = shapes.Received;
    CHECK(object.HitTestParts(kind.GripX, kind.GripY) == &object);
    double dx = 5;
    double dy = -5;
    CHECK(object.Drag(kind.GripX, kind.GripY, &dx, &dy));
    // Drag may write to both distances; unchanged, they mean that the whole movement was accepted.
    CHECK(dx == 5 && dy == -5);
    CHECK(shapes.Received > exchanged);
    CHECK(object.SetXY(150, 160));
    CHECK(object.GetX() == 150 && object.GetY() == 160);
    CheckEntities(notes, shapes, object, dc);

    CHECK(object.Detach());
    CHECK(notes.Count == 0 && shapes.Count == 0);
    // Each entity that was accepted, including those exchanged on the way, must have come back
    // exactly once.
    CHECK(notes.Deleted == notes.Received && shapes.Deleted == shapes.Received);
    CHECK(object.Release() == 0);
}

}  // namespace

// The entry point of the program itself, with no C library to return to, so it ends with
// ExitProcess.
extern "C" int start() {
    const HMODULE library = LoadLibraryA("visualobject.dll");
    CHECK(library != nullptr);
    const auto getClassObject = reinterpret_cast<decltype(&DllGetClassObject)>(
        reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")));
    CHECK(getClassObject != nullptr);
    void* found = nullptr;
    if (getClassObject) {
        getClassObject(MIRT_image_com::CLSID_VisualObject, IID_IClassFactory, &found);
    }
    CHECK(found != nullptr);

    if (found) {
        auto& factory = *static_cast<IClassFactory*>(found);
        const HDC dc = CreateCompatibleDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, 400, 400, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void* pixels = nullptr;
        // A new memory context has a bitmap of a single monochrome pixel, which would leave next
        // to nothing to draw on.
        const HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        const HGDIOBJ previous = SelectObject(dc, bitmap);

        // The first round leaves what the DLL and Wine keep for good, so only the second counts.
        for (const Kind& kind : Kinds) Drive(kind, factory, dc);
        const long allocations = heap.Allocations;
        const Footprint before = Measure();
        for (const Kind& kind : Kinds) Drive(kind, factory, dc);
        const Footprint after = Measure();
        checks.Subject = "host";
        // Shows that the counters work: the buffers of CheckEntity alone must have raised them in
        // the second round.
        CHECK(heap.Allocations > allocations);
        // With nothing found, the two comparisons below would hold without proving anything.
        CHECK(before.Handles > 0 && before.Bytes > 0);
        CHECK(after.Handles == before.Handles);
        CHECK(after.Bytes == before.Bytes);

        // A bitmap cannot be deleted while it is selected, so the old one goes back first.
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
        // The factory is the last reference that the host holds, so the DLL must agree to be
        // unloaded right after it.
        CHECK(factory.Release() == 0);
        const auto canUnloadNow = reinterpret_cast<decltype(&DllCanUnloadNow)>(
            reinterpret_cast<void*>(GetProcAddress(library, "DllCanUnloadNow")));
        CHECK(canUnloadNow && canUnloadNow() == S_OK);
    }
    // Compared when the containers and buffers of both rounds are gone, and also if the library
    // was not found.
    CHECK(heap.Allocations == heap.Frees);

    Print("windows ABI host: ");
    Print(checks.Count);
    Print(" checks, ");
    Print(checks.Failed);
    Print(" failed\n");
    ExitProcess(checks.Failed == 0 ? 0 : 1);
}
