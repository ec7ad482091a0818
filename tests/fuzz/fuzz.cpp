// Drives IVisualObject with arbitrary calls, numbers, texts, formats and faults, and draws what it
// placed. The sanitizers, the containers and the stand-in for Windows are the judges.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <vector>

#include "display/gdi.h"
#include "tests/headless/headless.h"
#include "tests/support/draw_everything.h"
#include "tests/support/kinds.h"

// Ends the process on a violation, which is how the fuzzer learns that an input failed.
void ReportViolation(const char* violation) { headless::Abort(violation); }

HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    return DllGetClassObject(clsid, iid, object);
}

namespace {

using namespace MIRT_image;

// Turns the fuzzer's bytes into calls on one object that lives as long as the driver. Every
// number, text and choice comes from Input, so an input stands for a whole sequence of calls, with
// faults and container state carried from one call to the next.
class Driver {
public:
    Driver(const std::uint8_t* data, std::size_t size) : Input(data, size) {}

    // Each Act consumes at least the byte that picks its action, so the loop ends. When the bytes
    // run out in the middle of an action, the remaining choices come out as 0 and false, and the
    // action is completed with those.
    void Run() {
        while (Input.remaining_bytes() > 0) Act();

        // All faults go off before the final checks: only then is a failing Detach the object's
        // own doing. An object of kind 0 has nothing to detach and is left out.
        headless::GdiFault.Disarm();
        for (RecordingContainer& container : Containers) container.Refusal.Disarm();
        if (Object->GetKind() != 0 && !Object->Detach())
            ReportViolation("Detach failed unprovoked");
        for (RecordingContainer& container : Containers) {
            container.FreeRefused();
            if (!container.Entities.empty()) ReportViolation("an entity was forgotten unasked");
        }
        // Uses the object once more after its entities are gone, so a leftover reference to one of
        // them would be followed here.
        Object->SetVisible(false)->SetPenColor(1)->SetCaptionColor(1);
    }

private:
    // Gives 0 to count - 1. The count must be at least 1, as an empty range makes the provider
    // abort.
    int Choice(int count) { return Input.ConsumeIntegralInRange(0, count - 1); }
    bool Flag() { return Input.ConsumeBool(); }

    // Half of the numbers are whole and between -128 and 127, where the shapes are. One in eight
    // each comes from the extreme values, from raw bits (which may be NaN or subnormal), from
    // hundredths up to about 327, and from multiples of 20 up to 220.
    double Number() {
        constexpr std::array wild{0.0,
                                  1.0,
                                  -1.0,
                                  0.1,
                                  1e308,
                                  -1e308,
                                  5e-324,
                                  2147483648.0,
                                  HUGE_VAL,
                                  -HUGE_VAL,
                                  static_cast<double>(NAN)};
        switch (Choice(8)) {
            case 0: return Input.PickValueInArray(wild);
            case 1: return std::bit_cast<double>(Input.ConsumeIntegral<std::uint64_t>());
            case 2: return Input.ConsumeIntegral<std::int16_t>() / 100.0;
            case 3: return Choice(12) * 20;
            default: return Input.ConsumeIntegral<std::int8_t>();
        }
    }

    /// Mostly where handles are.
    double X() {
        return Flag() ? Number()
                      : Input.PickValueInArray(
                            {Object->GetLeft(), Object->GetX(), Object->GetRight()});
    }
    double Y() {
        return Flag() ? Number()
                      : Input.PickValueInArray(
                            {Object->GetTop(), Object->GetY(), Object->GetBottom()});
    }

    // Makes one character of each byte, up to 300. Zeros may occur inside, and a caller that
    // passes c_str() hands over only the part before the first.
    std::wstring Text() {
        const std::string bytes = Input.ConsumeRandomLengthString(300);
        return {bytes.begin(), bytes.end()};
    }

    RecordingContainer& Container() { return Containers.at(Choice(3)); }
    // Null one time in eight. Two calls may well name the same container, so shapes and notes can
    // end up together.
    iDISPLAY_CONTAINER** Reference() { return Choice(8) == 0 ? nullptr : Container().Ref(); }

    void Create() {
        // All seven numbers are drawn before the kind is chosen, though some kinds use only two.
        std::array<double, 7> n{};
        for (double& number : n) number = Number();
        IVisualObject& o = *Object;
        TestRatio* const r = Choice(8) == 0 ? nullptr : &Ratio;
        switch (Choice(10)) {
            case 0: o.CreateEllipse(r, n[0], n[1], n[2], n[3], n[4], n[5], n[6]); break;
            case 1: o.CreateRectangle(r, n[0], n[1], n[2], n[3], n[4], n[5], n[6]); break;
            case 2: o.CreateDistance(r, n[0], n[1], n[2], n[3], n[4], n[5]); break;
            case 3: o.CreateAngle(r, n[0], n[1], n[2], n[3], n[4], n[5]); break;
            case 4: o.CreateAngleBetweenLines(r, n[0], n[1], n[2], n[3], n[4], n[5]); break;
            case 5: o.CreateTextBox(r, n[0], n[1]); break;
            case 6: o.CreateDensity(r, n[0], n[1], n[2], n[3], n[4]); break;
            case 7: o.CreateCallOut(r, n[0], n[1], n[2], n[3], n[4]); break;
            case 8: o.CreateArrow(r, n[0], n[1], n[2], n[3], n[4], n[5]); break;
            default: o.CreatePolygon(r, n[0], n[1], n[2], n[3], n[4], n[5]); break;
        }
    }

    // Does one action, ignoring results, since failures are expected. Actions with two case labels
    // come up twice as often. New actions have to fit the range given to Choice, whose last value
    // goes to default.
    void Act() {
        IVisualObject& o = *Object;
        switch (Choice(28)) {
            case 0: Create(); break;
            case 1: Input.PickValueInArray(KindSamples).Create(o, &Ratio); break;
            case 2: o.Attach(Reference(), Reference()); break;
            case 3: o.Detach(); break;
            case 4: o.SetX(Number())->SetY(Number()); break;
            case 5: o.SetXY(Number(), Number()); break;
            case 6: o.SetVisible(Flag())->SetCaptionVisible(Flag()); break;
            case 7: o.SetEnabled(Flag())->SetChecked(Flag()); break;
            case 8: o.SetSelected(Flag(), Flag()); break;
            case 9: o.SetPenColor(Choice(3))->SetCaptionColor(Choice(3)); break;
            // The temporary text lives until the whole statement ends, so the pointer is valid
            // during the call.
            case 10: o.SetCaptionText(Flag() ? Text().c_str() : nullptr); break;
            case 11: SetFont(); break;
            case 12: o.HitTestParts(X(), Y())->HitTest(X(), Y()); break;
            case 13:
            case 14: Move(); break;
            case 15: Flag() ? o.RotateLeft() : o.RotateRight(); break;
            case 16: Flag() ? o.FlipX() : o.FlipY(); break;
            case 17: o.Scale(Number()); break;
            case 18: Flag() ? o.ScaleX(Number()) : o.ScaleY(Number()); break;
            case 19:
            case 20: o.AddVertex(X(), Y()); break;
            case 21: o.FinishPolygon(X(), Y()); break;
            case 22: Read(); break;
            case 23: DrawEverything(Container(), Dc.get()); break;
            case 24: TransformShape(); break;
            case 25: ChangeRatio(); break;
            case 26: Container().RefusesByThrowing = Flag(); break;
            // Arms a fault within the next 39 calls. It stays in force across later actions until
            // it is spent, armed anew or switched off by Run.
            default:
                (Flag() ? headless::GdiFault : Container().Refusal)
                    .Arm(Choice(40), Flag() ? Fault::Once : Fault::FromThereOn);
        }
    }

    void Move() {
        double dx = Number();
        double dy = Number();
        // Three in four go to Drag, which may grip a handle, the caption or nothing. Both calls
        // get pointers, so they can write back the offset.
        Choice(4) == 0 ? Object->MoveBy(&dx, &dy) : Object->Drag(X(), Y(), &dx, &dy);
    }

    void SetFont() {
        LOGFONTA font{};
        // Overwrites a prefix of any length, from none to the whole structure, hence the + 1. The
        // rest stays zero.
        Input.ConsumeData(&font, Choice(sizeof font + 1));
        // The temporary from MakeFont ends with this statement, so the object cannot lean on it
        // afterwards.
        Object->SetCaptionFont(Flag() ? MakeFont(font).get() : nullptr);
    }

    void Read() {
        ExportOf(*Object, Number(), Number(), Number(), Number());
        double edge = 0;
        // The same variable is passed for three edges and null for the fourth, so the call has to
        // cope with missing and shared outputs.
        Object->GetBoundingRect(&edge, nullptr, &edge, &edge);
        int count = 0;
        Object->GetOutlinePoints(nullptr, nullptr, &count);
        // Half the time the room is one short of what the object asked for: with 3 points, 2 are
        // offered. The vectors have just that size, so a write beyond the given count is caught by
        // the sanitizer.
        count = std::max(count - Choice(2), 0);
        std::vector<double> xs(count);
        std::vector<double> ys(count);
        Object->GetOutlinePoints(xs.data(), ys.data(), &count);
    }

    void TransformShape() {
        const auto& entities = Container().Entities;
        // Must come before Choice, which cannot pick from zero entities.
        if (entities.empty()) return;
        auto* shape =
            dynamic_cast<iSHAPE*>(entities[Choice(static_cast<int>(entities.size()))].get());
        // A container may also hold entities that are not shapes, and the cast gives null for
        // those.
        if (!shape) return;
        shape->SetZoom(Number())
            .SetXRatio(Number())
            .SetAngle(Choice(4) * 90)
            .SetFlipVertical(Flag());
        // Takes any int, up to both ends of the range, so the shape's coordinate arithmetic is
        // strained as well.
        shape->MoveBy(Input.ConsumeIntegral<int>(), Input.ConsumeIntegral<int>());
        const UniqueRegion region(shape->CreateRegion());
    }

    void ChangeRatio() {
        // The object may hold a pointer to Ratio, so a change here takes effect in the middle of
        // its life. Half the time the manner is Answers, so that measuring often succeeds.
        Ratio.Behaviour = static_cast<TestRatio::Manner>(Flag() ? TestRatio::Answers : Choice(5));
        Ratio.ScaleX = Number();
        Ratio.ScaleY = Number();
        Ratio.Format = Text();
    }

    FuzzedDataProvider Input;
    const MemoryDC Dc{CreateCompatibleDC(nullptr)};
    std::array<RecordingContainer, 3> Containers;
    TestRatio Ratio;
    // Declared last and so destroyed first: the object is released while the ratio and the
    // containers it may point to still exist.
    ComPtr<IVisualObject> Object = MakeObject();
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The driver is a temporary, destroyed with everything it owns at the end of this statement.
    // The count of handles is therefore taken after all releases.
    Driver(data, size).Run();
    if (headless::LiveHandles() != 0) ReportViolation("a handle was leaked");
    return 0;
}
