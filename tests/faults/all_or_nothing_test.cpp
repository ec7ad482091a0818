// Fails each step of every operation that moves or reshapes an object, and checks that the object
// comes out of it whole: as it was before, or as the same operation leaves it without a fault.

#include <set>

#include "com/facade.h"
#include "display/interfaces/shape.h"
#include "tests/faults/allocation_fault.h"
#include "tests/headless/headless.h"
#include "tests/support/host.h"

using headless::GdiFault;

namespace {

struct Operation {
    const char* Name;
    bool (*Run)(Host& host, const KindSample& kind);
    bool Selected = false;  ///< Whether the object is selected before the operation.
};

/// Whether a setter succeeded: one that fails leaves a message.
bool Succeeded(const IVisualObject&, const Host& host) { return host.Error().empty(); }

/// A drag that fails gives the offsets back as they came.
bool Drag(Host& host, double x, double y, Host::Pair offsets) {
    const bool dragged = host.Drag(x, y, offsets[0], offsets[1]);
    if (!dragged) CHECK(host.Offsets == offsets);
    return dragged;
}

MIRT_image::iVISUAL_OBJECT& Inner(Host& host) {
    return *static_cast<MIRT_image_com_impl::OvlCOMVisualObject&>(*host.Object).F_GetVisualObject();
}

const std::array<Operation, 15> Operations{{
    {"drag of the body",
     [](Host& h, const KindSample& k) { return h.Drag(k.GripX, k.GripY, 7.5, 3.25); }},
    {"drag of a handle",
     [](Host& h, const KindSample&) {
         return Drag(h, h.Object->GetRight(), h.Object->GetBottom(), {12.5, 6});
     }},
    {"move", [](Host& h, const KindSample&) { return h.MoveBy(3, 0.25); }},
    {"set x", [](Host& h, const KindSample&) { return Succeeded(*h.Object->SetX(150.5), h); }},
    {"set y", [](Host& h, const KindSample&) { return Succeeded(*h.Object->SetY(120.25), h); }},
    {"set x and y", [](Host& h, const KindSample&) { return h.Object->SetXY(90.5, 310); }},
    {"set all",
     [](Host& h, const KindSample&) {
         try {
             return Inner(h).VObjectSetAll(130, 140.5, true, true, true, true);
         } catch (...) {
             return false;  // As the facade would have it.
         }
     }},
    {"rotate left", [](Host& h, const KindSample&) { return h.Object->RotateLeft(); }},
    {"rotate right", [](Host& h, const KindSample&) { return h.Object->RotateRight(); }},
    {"flip x", [](Host& h, const KindSample&) { return h.Object->FlipX(); }},
    {"flip y", [](Host& h, const KindSample&) { return h.Object->FlipY(); }},
    {"scale", [](Host& h, const KindSample&) { return h.Object->Scale(1.5); }},
    {"scale x", [](Host& h, const KindSample&) { return h.Object->ScaleX(-0.75); }},
    {"scale y", [](Host& h, const KindSample&) { return h.Object->ScaleY(2); }},
    {"drag while selected",
     [](Host& h, const KindSample& k) {
         return Drag(h, k.GripX, k.GripY, {-4, 9.5});
     },
     true},
}};

/// What a user sees of the object's values: its export, its bounds and its states.
std::string StateOf(Host& host) {
    IVisualObject& object = *host.Object;
    const std::wstring text = ExportOf(object);
    std::ostringstream state;
    state.precision(17);
    state << std::string(text.begin(), text.end());
    for (const double edge : host.Bounds()) state << ' ' << edge;
    for (const double edge : host.BoundingRect()) state << ' ' << edge;
    state << ' ' << object.GetVisible() << object.GetEnabled() << object.GetSelected()
          << object.GetChecked();
    return state.str();
}

std::string Describe(MIRT_image::iDISPLAY_ENTITY& entity) {
    std::ostringstream text;
    text << entity.GetBkColor() << ' ' << entity.IsTransparent() << entity.IsVisible() << ' ';
    if (auto* shape = dynamic_cast<MIRT_image::iSHAPE*>(&entity)) {
        const bool visible = shape->IsVisible();
        const Drawing drawing = DrawingOf(shape->SetVisible(true));
        shape->SetVisible(visible);
        text << Trace(*shape) << " pen " << drawing.PenColor << ' ' << drawing.PenStyle << " at "
             << shape->GetX() << ',' << shape->GetY() << ' ' << shape->GetWidth() << 'x'
             << shape->GetHeight();
    } else {
        auto& note = dynamic_cast<MIRT_image::iNOTE&>(entity);
        const std::wstring caption = note.GetText();
        text << "note " << std::string(caption.begin(), caption.end()) << " at "
             << note.GetOffsetX() << ',' << note.GetOffsetY() << ' ' << note.GetWidth() << 'x'
             << note.GetHeight() << ' ' << note.GetTextColor();
    }
    return text.str();
}

/// The entities of both containers, whatever their order.
std::multiset<std::string> DisplayOf(Host& host) {
    std::multiset<std::string> display;
    for (RecordingContainer* container : {&host.Notes, &host.Shapes}) {
        for (const auto& entity : container->Entities) display.insert(Describe(*entity));
    }
    return display;
}

/// The display that the object would make afresh, in containers of its own.
std::multiset<std::string> FreshDisplayOf(Host& host) {
    Host fresh;
    REQUIRE(host.Object->Attach(fresh.Notes.Ref(), fresh.Shapes.Ref()));
    std::multiset<std::string> display = DisplayOf(fresh);
    REQUIRE(host.Object->Detach());
    return display;
}

/// What the held display shows and a fresh one does not ("-..."), and what it lacks ("+...").
/// After an operation that went through, dotted lines and arrow heads may lack: an object does
/// without them when it cannot make them.
std::string Difference(const std::multiset<std::string>& held,
                       const std::multiset<std::string>& fresh, bool doneWithout) {
    std::string text;
    for (const std::string& entity : held) {
        if (held.count(entity) > fresh.count(entity)) text += " -" + entity;
    }
    for (const std::string& entity : fresh) {
        const bool optional = doneWithout && (entity.find(" polygon ") != std::string::npos ||
                                              entity.find(" pen 16777215 2 ") != std::string::npos);
        if (!optional && fresh.count(entity) > held.count(entity)) text += " +" + entity;
    }
    return text;
}

enum Source { ShapeExchange, NoteExchange, ThrowingExchange, GdiCreation, Allocation };

struct Outcome {
    bool Answer;
    std::string State;
    bool Fired;
};

/// Runs `operation` on a fresh, attached object of `kind`, with the `nth` call of `source` failing.
/// A false answer must leave the object's values as they were. Where the fault does not last, the
/// containers must show what a fresh attach would.
Outcome Run(const KindSample& kind, const Operation& operation, Source source, long nth,
            Fault::Span span) {
    Host host;
    host.Show(kind.Create(*host.Object, &host.Ratio));
    if (operation.Selected) REQUIRE(host.Object->SetSelected(true, false)->GetSelected());
    host.Shapes.RefusesByThrowing = source == ThrowingExchange;
    Fault& fault = *std::array{&host.Shapes.Refusal, &host.Notes.Refusal, &host.Shapes.Refusal,
                               &GdiFault, &AllocationFault}[source];
    const std::string before = StateOf(host);
    fault.Arm(nth, span);
    const bool answer = operation.Run(host, kind);
    fault.Disarm();
    const std::string after = StateOf(host);
    if (!answer) CHECK(after == before);
    if (span == Fault::Once) {
        CHECK(Difference(DisplayOf(host), FreshDisplayOf(host), answer) == "");
    }
    return {answer, after, fault.HasFired()};
}

}  // namespace

TEST_CASE("an operation that fails part-way leaves the object as it was") {
    // While a polygon is being drawn, every drag moves its last vertex.
    const KindSample drawing{"polygon being drawn", 23,
                             [](IVisualObject& o, iCLIENT_RATIO* r) {
                                 return o.CreatePolygon(r, 100, 8, 8, 2, 200, 200) &&
                                        o.AddVertex(250, 200);
                             },
                             180, 200};
    std::vector<KindSample> kinds(KindSamples.begin(), KindSamples.end());
    kinds.push_back(drawing);
    long runs = 0;
    for (const KindSample& kind : kinds) {
        for (const Operation& operation : Operations) {
            const Outcome clean = Run(kind, operation, Allocation, 0, Fault::Once);
            REQUIRE(clean.Answer);
            for (const Source source :
                 {ShapeExchange, NoteExchange, ThrowingExchange, GdiCreation, Allocation}) {
                for (long nth = 1;; ++nth) {
                    INFO(std::string(kind.Name), ", ", std::string(operation.Name), ", fault ",
                         source, " at call ", nth);
                    const Outcome once = Run(kind, operation, source, nth, Fault::Once);
                    if (once.Answer) CHECK(once.State == clean.State);
                    const Outcome lasting = Run(kind, operation, source, nth, Fault::FromThereOn);
                    if (lasting.Answer) CHECK(lasting.State == clean.State);
                    runs += 2;
                    if (!once.Fired) break;
                }
            }
        }
    }
    MESSAGE(runs, " runs");
}

TEST_CASE(
    "a display that a container would not put back follows the next change that goes through") {
    for (const KindSample& kind : KindSamples) {
        for (long nth = 1; nth <= 12; ++nth) {
            INFO(std::string(kind.Name), ", refused from call ", nth);
            Host host;
            host.Show(kind.Create(*host.Object, &host.Ratio));
            host.Shapes.Refusal.Arm(nth, Fault::FromThereOn);
            host.Object->RotateLeft();
            host.Shapes.Refusal.Disarm();
            REQUIRE(host.MoveBy(1, 0));
            CHECK(Difference(DisplayOf(host), FreshDisplayOf(host), false) == "");

            // Once detached, it has nothing left to catch up on: attaching adds and exchanges none.
            REQUIRE(host.Attach());
            host.Shapes.Refusal.Arm(nth, Fault::FromThereOn);
            host.Object->RotateRight();
            host.Shapes.Refusal.Disarm();
            REQUIRE(host.Object->Detach());
            host.Shapes.TakeLog();
            REQUIRE(host.Attach());
            CHECK(host.Shapes.TakeLog().find('~') == std::string::npos);
        }
    }
}
