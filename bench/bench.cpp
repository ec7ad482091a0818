// Times a drag of each kind beside its floor, the bare GDI calls for the entities that the drag
// places, and weighs what an attached object holds.

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "tests/support/kinds.h"
#include "tests/windows/library.h"

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    return Export<decltype(DllGetClassObject)>("DllGetClassObject")(clsid, iid, object);
}

namespace {

using MIRT_image::iDISPLAY_ENTITY;

/// Costs next to nothing: it counts what comes in and destroys what comes back.
struct CountingContainer final : MIRT_image::iDISPLAY_CONTAINER {
    bool Exchange(iDISPLAY_ENTITY* newEntity, iDISPLAY_ENTITY* oldEntity) override {
        Placed += newEntity != nullptr;
        delete oldEntity;
        return true;
    }

    iDISPLAY_CONTAINER* Self = this;
    int Placed = 0;
};

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string(step) + " failed");
}

/// An attached object that is dragged to and fro.
class Subject {
public:
    explicit Subject(const KindSample& kind) : X(kind.GripX), Y(kind.GripY) {
        Require(kind.Create(*Object, &Ratio), "creating");
        if (!Object->GetCaptionText()) Object->SetCaptionText(L"A caption");
        Require(Object->Attach(&Notes.Self, &Shapes.Self), "attaching");
        Drag();
    }

    void Drag() {
        Notes.Placed = 0;
        Shapes.Placed = 0;
        Step = -Step;
        double dx = Step;
        double dy = Step;
        Require(Object->Drag(X, Y, &dx, &dy), "dragging");
        X += Step;
        Y += Step;
    }

    /// The GDI calls that the entities of the last drag cannot do without.
    void Floor() const {
        for (int shape = 0; shape < Shapes.Placed; ++shape) {
            HPEN pen = CreatePen(PS_SOLID, 1, 0);
            LOGPEN description;
            GetObjectA(pen, sizeof description, &description);
            DeleteObject(CreatePenIndirect(&description));
            DeleteObject(pen);
        }
        for (int note = 0; note < Notes.Placed; ++note) {
            LOGFONTA description;
            GetObjectA(Object->GetCaptionFont(), sizeof description, &description);
            HFONT font = CreateFontIndirectA(&description);
            HDC screen = GetDC(nullptr);
            HGDIOBJ previous = SelectObject(screen, font);
            RECT rect{};
            DrawTextW(screen, Object->GetCaptionText(), -1, &rect, DT_CALCRECT);
            SelectObject(screen, previous);
            ReleaseDC(nullptr, screen);
            DeleteObject(font);
        }
    }

    int GetPlaced() const { return Shapes.Placed + Notes.Placed; }

private:
    CountingContainer Notes;
    CountingContainer Shapes;
    TestRatio Ratio;
    ComPtr<IVisualObject> Object = MakeObject();
    double X;
    double Y;
    double Step = 1;
};

/// A wavy ring, as if traced by hand. Its first side runs from (0, 0) to (20, 0).
bool CreateOutline(IVisualObject& object, iCLIENT_RATIO* ratio) {
    constexpr int vertices = 1000;
    bool created = object.CreatePolygon(ratio, 20, 2, 2, 1, 10, 0) && object.AddVertex(20, 0);
    for (int i = 2; i < vertices; ++i) {
        const double angle = 2 * std::numbers::pi * (i - 0.5) / vertices;
        const double radius = 3000 + 150 * std::sin(17 * angle) * std::sin(angle / 2);
        const double x = 10 + radius * std::sin(angle);
        const double y = 3000 - radius * std::cos(angle);
        created &= i + 1 < vertices ? object.AddVertex(x, y) : object.FinishPolygon(x, y);
    }
    return created;
}

struct Footprint {
    long Handles = 0;
    long Bytes = 0;

    static Footprint Now() {
        Footprint now{static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)), 0};
        if (now.Handles == 0) {
            // Wine does not count them, but it takes a bare index into its table for a handle.
            for (ULONG index = 1; index <= 0xFFFF; ++index) {
                now.Handles += GetObjectType(ULongToHandle(index)) != 0;
            }
        }
        for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) {
            if (block._useflag == _USEDENTRY) now.Bytes += static_cast<long>(block._size);
        }
        return now;
    }

    Footprint Growth() const {
        const Footprint now = Now();
        return {now.Handles - Handles, now.Bytes - Bytes};
    }
};

double Microseconds(int repeats, auto work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    const std::chrono::duration<double, std::micro> time = std::chrono::steady_clock::now() - start;
    return time.count() / repeats;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Report(const KindSample& kind, int drags) {
    const Subject first(kind);  // Pays for whatever is set up on first use.
    const Footprint empty = Footprint::Now();
    Subject subject(kind);
    const Footprint held = empty.Growth();

    // In turns, so that a busy machine slows both alike.
    constexpr int rounds = 25;
    std::vector<double> dragTimes(rounds);
    std::vector<double> floorTimes(rounds);
    const Footprint before = Footprint::Now();
    for (int round = 0; round < rounds; ++round) {
        dragTimes[round] = Microseconds(drags / rounds, [&] { subject.Drag(); });
        floorTimes[round] = Microseconds(drags / rounds, [&] { subject.Floor(); });
    }
    const Footprint growth = before.Growth();

    const double drag = Median(dragTimes);
    const double floor = Median(floorTimes);
    std::printf("| %-23s | %8d | %7.1f | %8.1f | %5.2f | %7ld | %7ld | %6d | %+ld, %+ld |\n",
                kind.Name, subject.GetPlaced(), drag, floor, drag / floor, held.Handles, held.Bytes,
                drags, growth.Handles, growth.Bytes);
    std::fflush(stdout);
}

}  // namespace

int main() try {
    std::puts(
        "| kind                    | entities | drag us | floor us | ratio | handles |   bytes "
        "|  drags | growth |\n|---|--:|--:|--:|--:|--:|--:|--:|--:|");
    for (const KindSample& kind : KindSamples) Report(kind, 100000);
    Report({"polygon, 1,000 vertices", 23, CreateOutline, 10, 0}, 1000);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
