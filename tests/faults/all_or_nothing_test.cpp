// Fails each step of every operation that moves or reshapes an object, and checks that the object
// comes out of it whole: as it was before, or as the same operation leaves it without a fault, and
// painted in that order. A display that a container would not even put back must follow the next
// change. A setter keeps its value when it fails, and its display follows at once or at the next
// change; called again, it leaves the object as one call that met no fault.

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

/// Runs what only the object itself offers, and answers false for what it throws, as the facade
/// would.
bool Inside(Host& host, bool (*run)(MIRT_image::iVISUAL_OBJECT& object)) {
    try {
        return run(Inner(host));
    } catch (...) {
        return false;
    }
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
         return Inside(h,
                       [](auto& o) { return o.VObjectSetAll(130, 140.5, true, true, true, true); });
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

/// What a user sees of the object's values: its export, its bounds, its states, its pen and its
/// caption.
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
    state << " pen " << object.GetPenColor() << ' ' << int{Inner(host).Pen.PenGetStyle()};
    const std::wstring caption = host.Caption();
    state << " caption " << std::string(caption.begin(), caption.end()) << ' '
          << object.GetCaptionColor() << ' ' << object.GetCaptionVisible();
    if (const auto font = MIRT_image::Describe<LOGFONTA>(object.GetCaptionFont())) {
        for (const LONG field : {font->lfHeight, font->lfWidth, font->lfEscapement,
                                 font->lfOrientation, font->lfWeight}) {
            state << ' ' << field;
        }
        for (const BYTE field : {font->lfItalic, font->lfUnderline, font->lfStrikeOut,
                                 font->lfCharSet, font->lfOutPrecision, font->lfClipPrecision,
                                 font->lfQuality, font->lfPitchAndFamily}) {
            state << ' ' << int{field};
        }
        state << ' ' << font->lfFaceName;
    }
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

/// The entities of both containers, each container's in the order in which it paints them.
std::vector<std::string> PaintingOf(Host& host) {
    std::vector<std::string> painting;
    for (RecordingContainer* container : {&host.Notes, &host.Shapes}) {
        for (const auto& entity : container->Entities) painting.push_back(Describe(*entity));
        painting.emplace_back("| ");
    }
    return painting;
}

/// The same, but for the background colours, which each description starts with.
std::vector<std::string> WithoutBackground(std::vector<std::string> painting) {
    for (std::string& entity : painting) entity.erase(0, entity.find(' '));
    return painting;
}

/// The entities, whatever their order.
std::multiset<std::string> AsSet(const std::vector<std::string>& painting) {
    return {painting.begin(), painting.end()};
}

/// The display that the object would make afresh, in containers of its own.
std::vector<std::string> FreshPaintingOf(Host& host) {
    Host fresh;
    REQUIRE(host.Object->Attach(fresh.Notes.Ref(), fresh.Shapes.Ref()));
    std::vector<std::string> painting = PaintingOf(fresh);
    REQUIRE(host.Object->Detach());
    return painting;
}

/// Dotted lines and arrow heads, which an object does without when it cannot make them.
bool IsOptional(const std::string& entity) {
    return entity.find(" polygon ") != std::string::npos ||
           entity.find(" pen 16777215 2 ") != std::string::npos;
}

/// What the held display shows and a fresh one does not ("-..."), and what it lacks ("+...").
/// After an operation that went through, `doneWithout`, it may lack the optional entities.
std::string Difference(const std::multiset<std::string>& held,
                       const std::multiset<std::string>& fresh, bool doneWithout) {
    std::string text;
    for (const std::string& entity : held) {
        if (held.count(entity) > fresh.count(entity)) text += " -" + entity;
    }
    for (const std::string& entity : fresh) {
        const bool optional = doneWithout && IsOptional(entity);
        if (!optional && fresh.count(entity) > held.count(entity)) text += " +" + entity;
    }
    return text;
}

/// Empty when `held` paints what `expected` paints, in its order, but for optional entities that
/// it may lack when `doneWithout`. Otherwise both, one entity a line.
std::string OrderDifference(const std::vector<std::string>& held,
                            const std::vector<std::string>& expected, bool doneWithout) {
    auto next = held.begin();
    const bool inOrder = std::ranges::all_of(expected, [&](const std::string& entity) {
        if (next == held.end() || *next != entity) return doneWithout && IsOptional(entity);
        ++next;
        return true;
    });
    if (inOrder && next == held.end()) return "";
    std::string text = "held:";
    for (const std::string& entity : held) text += "\n  " + entity;
    text += "\nexpected:";
    for (const std::string& entity : expected) text += "\n  " + entity;
    return text;
}

const char* const BeingDrawn = "polygon being drawn";

/// The ten kinds, and last a polygon that is still being drawn, whose every drag moves its last
/// vertex.
const std::vector<KindSample>& AllSamples() {
    static const std::vector<KindSample> samples = [] {
        std::vector<KindSample> all(KindSamples.begin(), KindSamples.end());
        all.push_back({BeingDrawn, 23,
                       [](IVisualObject& o, iCLIENT_RATIO* r) {
                           return o.CreatePolygon(r, 100, 8, 8, 2, 200, 200) &&
                                  o.AddVertex(250, 200);
                       },
                       180, 200});
        return all;
    }();
    return samples;
}

const KindSample& PolygonBeingDrawn() { return AllSamples().back(); }

/// A call that goes through and changes what the object shows.
struct Change {
    const char* Name;
    bool (*Run)(Host& host, HFONT font);
    bool WhileDrawn = false;  ///< Whether only a polygon that is being drawn takes it.
};

enum Source { ShapeExchange, NoteExchange, ThrowingExchange, GdiCreation, Allocation };

struct Outcome {
    bool Answer;
    std::string State;
    std::vector<std::string> Painting;
    bool Fired;
};

/// Runs `operation` on a fresh, attached object of `kind`, with the `nth` call of `source` failing.
/// A false answer must leave the object's values as they were. Where the fault does not last, the
/// containers must show what a fresh attach would, painted in the order of before the operation
/// if it failed, and otherwise in that of `clean`, the operation without a fault.
Outcome Run(const KindSample& kind, const Operation& operation, Source source, long nth,
            Fault::Span span, const Outcome* clean = nullptr) {
    Host host;
    host.Show(kind.Create(*host.Object, &host.Ratio));
    if (operation.Selected) REQUIRE(host.Object->SetSelected(true, false)->GetSelected());
    host.Shapes.RefusesByThrowing = source == ThrowingExchange;
    Fault& fault = *std::array{&host.Shapes.Refusal, &host.Notes.Refusal, &host.Shapes.Refusal,
                               &GdiFault, &AllocationFault}[source];
    const std::string before = StateOf(host);
    const std::vector<std::string> painted = PaintingOf(host);
    fault.Arm(nth, span);
    const bool answer = operation.Run(host, kind);
    fault.Disarm();
    const std::string after = StateOf(host);
    if (!answer) CHECK(after == before);
    const std::vector<std::string> painting = PaintingOf(host);
    if (span == Fault::Once) {
        CHECK(Difference(AsSet(painting), AsSet(FreshPaintingOf(host)), answer) == "");
        if (!answer) CHECK(OrderDifference(painting, painted, false) == "");
        if (answer && clean) CHECK(OrderDifference(painting, clean->Painting, true) == "");
    }
    return {answer, after, painting, fault.HasFired()};
}

}  // namespace

TEST_CASE("an operation that fails part-way leaves the object as it was, painted in its order") {
    long runs = 0;
    for (const KindSample& kind : AllSamples()) {
        for (const Operation& operation : Operations) {
            const Outcome clean = Run(kind, operation, Allocation, 0, Fault::Once);
            REQUIRE(clean.Answer);
            for (const Source source :
                 {ShapeExchange, NoteExchange, ThrowingExchange, GdiCreation, Allocation}) {
                for (long nth = 1;; ++nth) {
                    INFO(std::string(kind.Name), ", ", std::string(operation.Name), ", fault ",
                         source, " at call ", nth);
                    const Outcome once = Run(kind, operation, source, nth, Fault::Once, &clean);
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

namespace {

/// A setter, or a call that adds a vertex, that runs on an object in the state that `Prepare`
/// gives it.
struct Setter {
    enum Trait : unsigned {
        /// It adds a vertex, which is no setter: called again, it would add one more.
        AddsVertex = 1,
        /// It changes the pen, which leaves the background of a line as it was, where a line that
        /// is made anew takes it from the pen.
        Recolours = 2,
        /// A refused exchange may stop it before it stores anything, as a selection that cannot
        /// raise its lines. Any other keeps its new value when an exchange is refused.
        MayNotBegin = 4,
    };

    const char* Name;
    bool (*Prepare)(Host& host);
    bool (*Run)(Host& host);
    unsigned Traits = 0;
    /// The only kind that takes it, where not all do.
    const char* Only = nullptr;

    bool Is(Trait trait) const { return (Traits & trait) != 0; }
};

/// The font that the caption is given, which the test case makes and deletes.
HFONT GivenFont = nullptr;

bool Unselected(Host& /*host*/) { return true; }
bool Selected(Host& host) { return Succeeded(*host.Object->SetSelected(true, false), host); }
bool Hidden(Host& host) { return Succeeded(*host.Object->SetVisible(false), host); }

const char* const Finished = "polygon";

const std::array<Setter, 19> Setters{{
    {"hide", Unselected, [](Host& h) { return Succeeded(*h.Object->SetVisible(false), h); }},
    {"show again", Hidden, [](Host& h) { return Succeeded(*h.Object->SetVisible(true), h); }},
    {"disable", Selected, [](Host& h) { return Succeeded(*h.Object->SetEnabled(false), h); }},
    {"check", Selected, [](Host& h) { return Succeeded(*h.Object->SetChecked(true), h); }},
    {"set the caption text", Selected,
     [](Host& h) { return Succeeded(*h.Object->SetCaptionText(L"two\nlines"), h); }},
    {"set the caption colour", Unselected,
     [](Host& h) { return Succeeded(*h.Object->SetCaptionColor(0x030201), h); }},
    {"set the caption font", Unselected,
     [](Host& h) { return Succeeded(*h.Object->SetCaptionFont(GivenFont), h); }},
    {"hide the caption", Selected,
     [](Host& h) { return Succeeded(*h.Object->SetCaptionVisible(false), h); }},
    {"set the pen colour", Selected,
     [](Host& h) { return Succeeded(*h.Object->SetPenColor(0x060504), h); }, Setter::Recolours},
    {"set the pen style", Unselected,
     [](Host& h) {
         return Inside(h, [](auto& o) {
             o.Pen.PenSetStyle(PS_DASH);  // Throws when it fails.
             return true;
         });
     },
     Setter::Recolours},
    {"set the pen's colour and style", Selected,
     [](Host& h) { return Inside(h, [](auto& o) { return o.Pen.PenSet(0x090807, PS_DASHDOT); }); },
     Setter::Recolours},
    {"select", Unselected, [](Host& h) { return Succeeded(*h.Object->SetSelected(true, true), h); },
     Setter::MayNotBegin},
    {"select without the select mode", Unselected,
     [](Host& h) { return Succeeded(*h.Object->SetSelected(true, false), h); },
     Setter::MayNotBegin},
    {"deselect", Selected,
     [](Host& h) { return Succeeded(*h.Object->SetSelected(false, true), h); }},
    {"change the select mode", Selected,
     [](Host& h) { return Succeeded(*h.Object->SetSelected(true, true), h); }},
    {"split a side", Unselected, [](Host& h) { return h.Object->AddVertex(180, 200); },
     Setter::AddsVertex, Finished},
    {"split a side while selected", Selected, [](Host& h) { return h.Object->AddVertex(180, 200); },
     Setter::AddsVertex, Finished},
    {"add a vertex", Unselected, [](Host& h) { return h.Object->AddVertex(150, 300); },
     Setter::AddsVertex, BeingDrawn},
    {"finish the polygon", Selected, [](Host& h) { return h.Object->FinishPolygon(150, 300); },
     Setter::AddsVertex, BeingDrawn},
}};

/// What a host sees of an object: its values and its display, in order.
struct Seen {
    std::string State;
    std::vector<std::string> Painting;

    explicit Seen(Host& host) : State(StateOf(host)), Painting(PaintingOf(host)) {}
};

bool MoveOn(Host& host) { return host.MoveBy(1, 0.5); }

/// Runs `setter` with the `nth` call of `source` failing. A setter that fails must leave the
/// object whole, as `prepared` or as `done` shows it, and where the fault was once, painted so at
/// once. Then, once the fault is gone, the same setter runs again where it failed, or a move. Both
/// must leave what a fresh attach shows: what `done` shows after the setter called again, and what
/// `moved` shows after the move where the setter went through. Answers whether the fault fired.
bool RunWithFault(const KindSample& kind, const Setter& setter, Source source, long nth,
                  Fault::Span span, const Seen& prepared, const Seen& done, const Seen& moved) {
    Host host;
    host.Show(kind.Create(*host.Object, &host.Ratio));
    REQUIRE(setter.Prepare(host));
    host.Shapes.RefusesByThrowing = source == ThrowingExchange;
    Fault& fault = *std::array{&host.Shapes.Refusal, &host.Notes.Refusal, &host.Shapes.Refusal,
                               &GdiFault, &AllocationFault}[source];
    fault.Arm(nth, span);
    const bool answer = setter.Run(host);
    fault.Disarm();

    const auto painted = [&setter](const std::vector<std::string>& painting) {
        return setter.Is(Setter::Recolours) ? WithoutBackground(painting) : painting;
    };
    if (!setter.Is(Setter::AddsVertex)) {
        // Whether the object is whole as `twin` is. The select mode shows in the painting alone.
        const Seen now(host);
        const auto holds = [&](const Seen& twin) {
            return now.State == twin.State &&
                   (span != Fault::Once || answer ||
                    OrderDifference(painted(now.Painting), painted(twin.Painting), false).empty());
        };
        // A refused exchange leaves the new value, where the setter began; a GDI call or memory
        // may fail before it has.
        const bool mayKeepOld =
            setter.Is(Setter::MayNotBegin) || source == GdiCreation || source == Allocation;
        INFO("held: ", now.State);
        CHECK((holds(done) || (!answer && mayKeepOld && holds(prepared))));
    }

    const bool again = !answer && !setter.Is(Setter::AddsVertex);
    REQUIRE((again ? setter.Run(host) : MoveOn(host)));
    // Where the fault went unnoticed, the object may do without a dotted line or an arrow head.
    const bool mayLack = answer;
    if (answer || again) {
        const Seen& expected = again ? done : moved;
        CHECK(StateOf(host) == expected.State);
        CHECK(OrderDifference(painted(PaintingOf(host)), painted(expected.Painting), mayLack) ==
              "");
    }
    if (again) {
        REQUIRE(MoveOn(host));
        CHECK(StateOf(host) == moved.State);
        CHECK(OrderDifference(painted(PaintingOf(host)), painted(moved.Painting), false) == "");
    }
    // Last, since it leaves the object detached.
    CHECK(Difference(AsSet(PaintingOf(host)), AsSet(FreshPaintingOf(host)), mayLack) == "");
    return fault.HasFired();
}

}  // namespace

TEST_CASE(
    "a setter that meets a fault leaves the object whole, and called again as if it had not") {
    const MIRT_image::UniqueFont font = MakeTestFont("Courier New");
    GivenFont = font.get();
    long runs = 0;
    std::set<const Setter*> tried;
    for (const KindSample& kind : AllSamples()) {
        for (const Setter& setter : Setters) {
            if (setter.Only && kind.Name != std::string(setter.Only)) continue;
            tried.insert(&setter);
            Host clean;
            clean.Show(kind.Create(*clean.Object, &clean.Ratio));
            REQUIRE(setter.Prepare(clean));
            const Seen prepared(clean);
            REQUIRE(setter.Run(clean));
            const Seen done(clean);
            REQUIRE(MoveOn(clean));
            const Seen moved(clean);
            for (const Source source :
                 {ShapeExchange, NoteExchange, ThrowingExchange, GdiCreation, Allocation}) {
                for (const Fault::Span span : {Fault::Once, Fault::FromThereOn}) {
                    for (long nth = 1;; ++nth) {
                        INFO(std::string(kind.Name), ", ", std::string(setter.Name), ", fault ",
                             source, std::string(span == Fault::Once ? " once" : " from there on"),
                             " at call ", nth);
                        ++runs;
                        if (!RunWithFault(kind, setter, source, nth, span, prepared, done, moved)) {
                            break;
                        }
                    }
                }
            }
        }
    }
    CHECK(tried.size() == Setters.size());
    MESSAGE(runs, " runs");
    GivenFont = nullptr;
}

TEST_CASE("a display that a container would not put back follows the next change of any kind") {
    const MIRT_image::UniqueFont font = MakeTestFont("Courier New");
    const std::array<Change, 10> changes{{
        {"move", [](Host& h, HFONT) { return h.MoveBy(1, 0); }},
        {"select", [](Host& h, HFONT) { return Succeeded(*h.Object->SetSelected(true, true), h); }},
        {"hide", [](Host& h, HFONT) { return Succeeded(*h.Object->SetVisible(false), h); }},
        {"set the caption's text",
         [](Host& h, HFONT) { return Succeeded(*h.Object->SetCaptionText(L"12.5 mm"), h); }},
        {"set the caption's colour",
         [](Host& h, HFONT) { return Succeeded(*h.Object->SetCaptionColor(Red), h); }},
        {"set the caption's font",
         [](Host& h, HFONT f) { return Succeeded(*h.Object->SetCaptionFont(f), h); }},
        {"hide the caption",
         [](Host& h, HFONT) { return Succeeded(*h.Object->SetCaptionVisible(false), h); }},
        {"set the pen's colour",
         [](Host& h, HFONT) { return Succeeded(*h.Object->SetPenColor(Green), h); }},
        {"add a vertex", [](Host& h, HFONT) { return h.Object->AddVertex(150, 300); }, true},
        {"finish the polygon", [](Host& h, HFONT) { return h.Object->FinishPolygon(150, 300); },
         true},
    }};
    for (const KindSample& kind : AllSamples()) {
        for (const Change& change : changes) {
            if (change.WhileDrawn && &kind != &PolygonBeingDrawn()) continue;
            // Refused from a call on, or at two calls, so that some entities are missing; by
            // answering false, or the first time so and then by throwing.
            for (long run = 0; run < 144; ++run) {
                const long nth = run / 12 + 1;
                const long later = run / 2 % 6;
                const bool throwing = run % 2 == 1;
                INFO(std::string(kind.Name), ", refused at call ", nth, " and ",
                     later ? "the " + std::to_string(later) + "th after it" : "those after it",
                     throwing ? ", then throwing" : "", ", then ", std::string(change.Name));
                Host host;
                host.Show(kind.Create(*host.Object, &host.Ratio));
                host.Shapes.RefusesByThrowing = throwing;
                host.Shapes.QuietRefusals = 1;
                if (later == 0) {
                    host.Shapes.Refusal.Arm(nth, Fault::FromThereOn);
                } else {
                    host.Shapes.Refusal.ArmTwice(nth, later);
                }
                const bool turned = host.Object->RotateLeft();
                host.Shapes.Refusal.Disarm();
                REQUIRE(change.Run(host, font.get()));

                // What an object shows whose container never refused.
                Host twin;
                twin.Show(kind.Create(*twin.Object, &twin.Ratio));
                if (turned) REQUIRE(twin.Object->RotateLeft());
                REQUIRE(change.Run(twin, font.get()));

                const std::vector<std::string> painting = PaintingOf(host);
                CHECK(OrderDifference(painting, PaintingOf(twin), false) == "");
                // A change of the pen leaves the background of a line as it was, which a line that
                // is made anew takes from the pen; the polygon's changes leave its leader line.
                if (!change.WhileDrawn) {
                    CHECK(Difference(AsSet(WithoutBackground(painting)),
                                     AsSet(WithoutBackground(FreshPaintingOf(host))), false) == "");
                }
            }
        }
    }
}

TEST_CASE("an entity that could not be made comes back where it belongs") {
    // Raises the entities, and turns and moves them, all of which makes them anew.
    const auto script = [](Host& h) {
        return Succeeded(*h.Object->SetSelected(true, false), h) && h.Object->RotateLeft() &&
               h.MoveBy(0.5, 0.25);
    };
    for (const KindSample& kind : AllSamples()) {
        Host twin;
        twin.Show(kind.Create(*twin.Object, &twin.Ratio));
        REQUIRE((script(twin) && twin.Object->RotateRight()));
        const std::vector<std::string> expected = PaintingOf(twin);
        for (long nth = 1;; ++nth) {
            INFO(std::string(kind.Name), ", GDI call ", nth, " failing");
            Host host;
            host.Show(kind.Create(*host.Object, &host.Ratio));
            GdiFault.Arm(nth);
            const bool wentThrough = script(host);
            GdiFault.Disarm();
            // A last turn makes again what the object went without.
            if (wentThrough && host.Object->RotateRight()) {
                CHECK(OrderDifference(PaintingOf(host), expected, false) == "");
            }
            if (!GdiFault.HasFired()) break;
        }
    }
}

TEST_CASE("a detached object has no display left to bring into line") {
    for (const KindSample& kind : KindSamples) {
        for (long nth = 1; nth <= 12; ++nth) {
            INFO(std::string(kind.Name), ", refused from call ", nth);
            Host host;
            host.Show(kind.Create(*host.Object, &host.Ratio));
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
