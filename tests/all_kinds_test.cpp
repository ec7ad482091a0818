/*
 * Runs the same checks over each kind of overlay, so that a rule shared by the kinds is tested on
 * them all. Most cases go through ForEachKind, which shows a sample in a fresh host and passes
 * both to the check. The containers log the calls they get, and cases compare that log, the
 * entities held, the points or the exported text. Some make a container refuse calls, to see what
 * an object does when attaching or detaching stops half-way.
 */
#include <cmath>
#include <map>

#include "tests/support/host.h"

namespace {

// A new host for each sample keeps refusals, logs and states from reaching the next kind. CAPTURE
// adds the kind's name to a failure message, which would otherwise not tell which sample failed.
void ForEachKind(auto check) {
    for (const KindSample& kind : KindSamples) {
        CAPTURE(std::string(kind.Name));
        Host host;
        host.Show(kind.Create(*host.Object, &host.Ratio));
        check(host, kind);
    }
}

/// A log in fewer words: "+line +line" becomes "2+line".
std::string Counted(const std::string& log) {
    std::vector<std::pair<int, std::string>> runs;
    std::istringstream calls(log);
    for (std::string call; calls >> call; ++runs.back().first) {
        if (runs.empty() || runs.back().second != call) runs.emplace_back(0, call);
    }
    std::string text;
    for (const auto& [count, call] : runs)
        text += ' ' + (count > 1 ? std::to_string(count) : "") + call;
    return text.erase(0, 1);
}

}  // namespace

TEST_CASE("every kind attaches, is dragged and is destroyed in its own order") {
    struct Calls {
        std::string Attach, Drag, Destroy;
    };
    // The order matters as well as the number. A drag may replace an entity more than once: the
    // polygon attaches 10 lines and 4 rectangles, but its drag logs 19 line and 4 rectangle
    // replacements. Destruction takes out as many of each as Attach put in.
    const std::map<std::string, Calls> expected{
        {"ellipse",
         {"+line 3+ellipse 9+rectangle", "8~rectangle 3~ellipse ~rectangle ~line",
          "-line -rectangle 3-ellipse 8-rectangle"}},
        {"rectangle", {"+line 12+rectangle", "12~rectangle ~line", "-line 12-rectangle"}},
        {"distance",
         {"4+line 3+rectangle", "2~rectangle 3~line ~rectangle 2~line",
          "-line -rectangle 3-line 2-rectangle"}},
        {"angle",
         {"+line +arc 3+line 2+rectangle 3+line 4+rectangle",
          "2~rectangle 3~line 3~rectangle 3~line ~arc ~rectangle 2~line",
          "-line -rectangle -arc -rectangle 3-line 2-rectangle 3-line 2-rectangle"}},
        {"angle between lines",
         {"2+line +rectangle 3+line 2+rectangle 3+line 2+rectangle", "2~rectangle 5~line",
          "2-line -rectangle 3-line 2-rectangle 3-line 2-rectangle"}},
        {"text box", {"+rectangle", "~rectangle", "-rectangle"}},
        {"density", {"+line 2+rectangle", "2~rectangle ~line", "-line 2-rectangle"}},
        {"call-out",
         {"+line +polyline 2+rectangle", "2~rectangle ~line ~polyline",
          "-polyline -line 2-rectangle"}},
        {"arrow",
         {"3+line +polyline 2+rectangle", "2~rectangle 3~line ~polyline",
          "-polyline 3-line 2-rectangle"}},
        {"polygon",
         {"10+line 4+rectangle", "3~rectangle 9~line ~rectangle 10~line",
          "-line -rectangle 9-line 3-rectangle"}},
    };
    ForEachKind([&](Host& host, const KindSample& kind) {
        const Calls& calls = expected.at(kind.Name);
        CHECK(host.Object->GetKind() == kind.Id);
        CHECK(host.Drag(kind.GripX, kind.GripY, 0, 0));
        CHECK(host.Object->Detach());
        // Drops what showing, dragging and detaching have logged, so that the next comparison sees
        // the calls of Attach alone.
        host.Shapes.TakeLog();

        CHECK(host.Attach());
        CHECK(Counted(host.Shapes.TakeLog()) == calls.Attach);
        CHECK(host.Drag(kind.GripX, kind.GripY, 3, 4));
        CHECK(Counted(host.Shapes.TakeLog()) == calls.Drag);
        // The object is destroyed while still attached, so it has to take its own entities out of
        // both containers.
        host.Object.reset();
        CHECK(Counted(host.Shapes.TakeLog()) == calls.Destroy);
        CHECK(host.Notes.Entities.empty());
    });
}

TEST_CASE("every kind moves to other containers, and a null reference detaches it") {
    ForEachKind([](Host& host, const KindSample&) {
        const std::size_t count = host.Shapes.Entities.size();
        // Attaching again to the containers it is already in must succeed too.
        CHECK(host.Attach());
        RecordingContainer notes;
        RecordingContainer shapes;
        CHECK(host.Object->Attach(notes.Ref(), shapes.Ref()));
        CHECK(host.Notes.Entities.size() + host.Shapes.Entities.size() == 0);
        CHECK(shapes.Entities.size() == count);
        // The two local containers end with this lambda while the object lives on in the host, so
        // it has to leave them first. Moving it afterwards must work without putting anything
        // back.
        CHECK(host.Object->Attach(nullptr, nullptr));
        CHECK(host.MoveBy(0.5, 0.5));
        CHECK(notes.Entities.size() + shapes.Entities.size() == 0);
    });
}

TEST_CASE("an attach that fails half-way is undone by Detach, and completed by another") {
    ForEachKind([](Host& host, const KindSample&) {
        const auto count = std::ssize(host.Shapes.Entities);
        // Each position in the attach order gets its turn to fail. A kind with 3 entities goes
        // through 6 failed attaches, two for each position, and 3 completed ones.
        for (long refused = 1; refused <= count; ++refused) {
            // The first failure is undone by the Detach that opens the second round. The second is
            // followed directly by the Attach after the loop, which has to complete the half-done
            // work. The flag also makes the object hidden in one round and visible in the other.
            for (const bool retry : {false, true}) {
                CHECK(host.Object->Detach());
                CHECK(host.Shapes.Entities.empty());
                host.Object->SetVisible(retry);
                host.Shapes.Refusal.Arm(refused);
                CHECK(!host.Attach());
            }
            CHECK(host.Attach());
            CHECK(std::ssize(host.Shapes.Entities) == count);
        }
    });
}

TEST_CASE("a detach leaves to the host what a container keeps, but for heads and polygon sides") {
    ForEachKind([](Host& host, const KindSample& kind) {
        const std::string name = kind.Name;
        const bool keeps = name == "call-out" || name == "arrow" || name == "polygon";
        // The container refuses from the first call on, so a Detach can succeed only if the object
        // gives up what it cannot take out. The loop allows 20 calls, as one call need not get
        // through them all.
        host.Shapes.Refusal.Arm(1, Fault::FromThereOn);
        bool detached = false;
        for (int call = 0; call < 20 && !detached; ++call) detached = host.Object->Detach();
        host.Shapes.Refusal.Disarm();
        CHECK(detached == !keeps);
        host.Shapes.TakeLog();
        if (keeps) {
            // What it kept comes out first, then the handles that it did not get to.
            CHECK(host.Object->Detach());
            // The polygon attached 14 entities and takes out 13 here, so one line was given up
            // earlier. The call-out has likewise given up its line and the arrow its 3 lines.
            CHECK(Counted(host.Shapes.TakeLog()) ==
                  (name == "polygon" ? "9-line 4-rectangle" : "-polyline 2-rectangle"));
        }
        // After a completed Detach the object holds nothing in the container, so destroying it
        // must log no call.
        host.Object.reset();
        CHECK(host.Shapes.TakeLog() == "");
    });
}

TEST_CASE("every kind keeps its states, and is not hit while disabled") {
    ForEachKind([](Host& host, const KindSample& kind) {
        IVisualObject& object = *host.Object;
        const std::size_t count = host.Shapes.Entities.size();
        object.SetSelected(true, true)->SetChecked(true)->SetPenColor(Red)->SetVisible(false);
        // The inner parentheses make one value of the condition, since CHECK cannot take a bare &&
        // apart.
        CHECK((object.GetSelected() && object.GetChecked() && !object.GetVisible()));
        CHECK(object.GetPenColor() == Red);
        // Moving a hidden object must not make its shapes visible.
        CHECK(host.MoveBy(0, 0));
        CHECK(host.VisibleShapes() == 0);
        CHECK(object.SetVisible(true)->HitTest(kind.GripX, kind.GripY));
        CHECK(host.VisibleShapes() == count);

        CHECK(!object.SetEnabled(false)->GetEnabled());
        CHECK(!object.HitTest(kind.GripX, kind.GripY));
        CHECK(!host.Drag(kind.GripX, kind.GripY, 1, 1));
    });
}

TEST_CASE("a figure that is scaled too small for its handles hides until it grows again") {
    ForEachKind([](Host& host, const KindSample& kind) {
        IVisualObject& object = *host.Object;
        // Only the kinds numbered 14 to 19 hide when they are small; the others stay visible at a
        // hundredth of their size.
        const bool hides = kind.Id >= 14 && kind.Id <= 19;
        CHECK(object.Scale(0.01));
        CHECK(object.GetVisible() == !hides);
        // 0.01 times 100 restores the original size, so whatever hid itself must be back. The step
        // after it shows the limit: growing does not reveal an object that the host has hidden.
        CHECK(object.Scale(100));
        CHECK(host.VisibleShapes() == host.Shapes.Entities.size());
        CHECK(object.SetVisible(false)->Scale(2));
        CHECK(host.VisibleShapes() == 0);
    });
}

TEST_CASE("every kind stays whole through hundreds of drags by fractions") {
    ForEachKind([](Host& host, const KindSample& kind) {
        CHECK(host.Drag(kind.GripX, kind.GripY, 0, 0));
        const std::wstring caption = host.Caption();
        const std::string points = host.Points();
        Host::Pair way{};
        int failures = 0;
        // The offsets differ in size and sign, and way sums them so that each press lands where
        // the grip has got to. Moving must not change the measured value, so the caption is
        // compared after each step. Failures are counted and checked once instead of in each of
        // the 300 steps.
        for (int step = 0; step < 300; ++step) {
            const Host::Pair offset{std::sin(step) * 7.3, std::cos(step * 0.7) * 3.1};
            failures += !host.Drag(kind.GripX + way[0], kind.GripY + way[1], offset[0], offset[1]);
            failures += host.Caption() != caption;
            way = {way[0] + offset[0], way[1] + offset[1]};
        }
        CHECK(failures == 0);
        // One drag back by the whole sum has to restore the same point text, so no rounding may
        // have piled up on the way.
        CHECK(host.Drag(kind.GripX + way[0], kind.GripY + way[1], -way[0], -way[1]));
        CHECK(host.Points() == points);
    });
}

TEST_CASE("every kind is created from any numbers at all") {
    // Each value serves as position, size and handle measure at once. 1e308 is finite, but
    // doubling it overflows to infinity. One object takes all ten kinds in turn, so each Create
    // also has to replace the kind before it.
    for (const double n : {0.0, -7.0, 1e308, -HUGE_VAL, std::nan("")}) {
        Host host;
        IVisualObject& o = *host.Object;
        TestRatio* const r = &host.Ratio;
        host.Show(o.CreateEllipse(r, n, n, n, n, n, n, n));
        host.Show(o.CreateRectangle(r, n, n, n, n, n, n, n));
        host.Show(o.CreateDistance(r, n, n, n, n, n, n));
        host.Show(o.CreateAngle(r, n, n, n, n, n, n));
        host.Show(o.CreateAngleBetweenLines(r, n, n, n, n, n, n));
        host.Show(o.CreateTextBox(r, n, n));
        host.Show(o.CreateDensity(r, n, n, n, n, n));
        host.Show(o.CreateCallOut(r, n, n, n, n, n));
        host.Show(o.CreateArrow(r, n, n, n, n, n, n));
        host.Show(o.CreatePolygon(r, n, n, n, n, n, n));
    }
}

TEST_CASE("every kind exports its own element, with its points mapped") {
    // These helpers build the exact text, so tabs and the space before each equals sign count in
    // the comparison.
    const auto point = [](std::size_t level, const std::wstring& x, const std::wstring& y,
                          const std::wstring& name = L"Point") {
        return std::wstring(level, L'\t') + L"<" + name + L" x =\"" + x + L"\" y =\"" + y +
               L"\" />\n";
    };
    const auto list = [](const std::wstring& points) {
        return L"\t\t<Points>\n" + points + L"\t\t</Points>\n";
    };
    const auto line = [&](const std::wstring& y) {
        return L"\t\t\t<Points>\n" + point(4, L"305", y) + point(4, L"505", y) +
               L"\t\t\t</Points>\n";
    };
    const auto element = [](const std::wstring& name, const std::wstring& content) {
        return L"\t<" + name + L">\n" + content + L"\t</" + name + L">\n";
    };
    const std::wstring corners =
        point(2, L"305", L"85", L"LeftTopPoint") + point(2, L"505", L"115", L"BottomRightPoint");
    const std::wstring left = point(3, L"305", L"100");
    const std::wstring right = point(3, L"505", L"100");
    // The points are mapped by x * 2 + 5 and y * 0.5: the distance's ends at (150, 200) and (250,
    // 200) become (305, 100) and (505, 100).
    const std::map<std::string, std::wstring> uncaptioned{
        {"ellipse", element(L"Ellipse", corners)},
        {"rectangle", element(L"Rectangle", corners)},
        {"distance", element(L"Distance", list(left + right))},
        {"angle", element(L"Angle", list(point(3, L"405", L"55") + point(3, L"405", L"100") +
                                         point(3, L"585", L"100")))},
        {"angle between lines",
         element(L"AngleBetweenLines",
                 L"\t\t<Lines>\n" + line(L"75") + line(L"125") + L"\t\t</Lines>\n")},
        {"text box", L""},
        {"density", L""},
        {"call-out", element(L"CallOut", point(2, L"405", L"100"))},
        {"arrow", element(L"Arrow", list(right + left))},
        {"polygon", element(L"Polygon", list(left + right + point(3, L"405", L"60")))},
    };
    ForEachKind([&](Host& host, const KindSample& kind) {
        // Without a caption no text box element is written, which leaves the text box and the
        // density with nothing to export. A kind that has no entry makes at() throw.
        CHECK(ExportOf(*host.Object->SetCaptionText(nullptr), 2, 0.5, 5, 0) ==
              uncaptioned.at(kind.Name));
    });

    Host density;
    density.Show(density.Object->CreateDensity(nullptr, 9, 9, 2, 100, 100));
    CHECK(ExportOf(*density.Object->SetCaptionText(L"7")) ==
          element(
              L"Density",
              point(2, L"100", L"100") + L"\t\t<TextBox>\n" + point(3, L"100", L"159") +
                  L"\t\t\t<Notes>\n\t\t\t\t<Note text=\"7\" />\n\t\t\t</Notes>\n\t\t</TextBox>\n"));
}
