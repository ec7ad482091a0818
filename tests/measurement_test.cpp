#include "tests/support/host.h"

namespace {

struct Ruler : Host {
    Ruler() { Show(Object->CreateDistance(&Ratio, 100, 8, 8, 2, 100, 100)); }

    /// Drags end 2 by 10 to the right.
    bool Stretch() { return Drag(Object->GetRight(), 100, 10, 0); }
};

}  // namespace

TEST_CASE("the host's format may hold text and one conversion of a double") {
    const std::vector<std::pair<std::wstring, std::wstring>> accepted{
        {L"%.1f mm\u00B2", L"110.0 mm\u00B2"},
        {L"%%%+08.2lf%%", L"%+0110.00%"},
        {L"%-6.fx", L"110   x"},
        {L"%.2E", L"1.10E+02"},
        {L"%.99999999999g", L"110"},
        {L"no number", L"no number"},
        {L"%255g", std::wstring(252, L' ') + L"110"},
        {std::wstring(L"%g\0%s", 5), L"110"},
    };
    for (const auto& each : accepted) {
        Ruler ruler;
        ruler.Ratio.Format = each.first;
        CHECK(ruler.Stretch());
        CHECK(ruler.Caption() == each.second);
    }

    // The longest accepted text has 255 characters, which "%255g" fills exactly; the x in front
    // makes it 256.
    for (const std::wstring format :
         {L"%s", L"%n", L"%d", L"%f %f", L"%*f", L"%.*f", L"%Lf", L"%llf", L"%1$f", L"%", L"%5%",
          L"%256g", L"x%255g", L"%99999999999f", L"%.300f"}) {
        CAPTURE(format);
        Ruler ruler;
        ruler.Ratio.Format = format;
        CHECK(!ruler.Stretch());
        CHECK(ruler.Caption() == L"100");
    }
}

TEST_CASE_FIXTURE(Ruler, "a callback that refuses leaves the caption, and is asked again") {
    // Creating the object has already asked twice. The refused stretch adds a single call.
    CHECK(Ratio.Calls == 2);
    Ratio.Behaviour = TestRatio::Refuses;
    const std::string before = Points();
    CHECK(!Stretch());
    CHECK(Ratio.Calls == 3);
    CHECK(Caption() == L"100");
    CHECK(Points() == before);

    Ratio.Behaviour = TestRatio::OmitsNull;
    CHECK(Stretch());
    CHECK(Caption() == L"110");
}

TEST_CASE("a callback that throws or reports a negative length is dropped") {
    for (const auto behaviour : {TestRatio::Throws, TestRatio::ReportsNegativeLength}) {
        Ruler ruler;
        ruler.Ratio.Behaviour = behaviour;
        CHECK(!ruler.Stretch());
        CHECK(ruler.Caption() == L"100");
        // The dropped callback is not asked again: the stretch succeeds with an empty caption, and
        // the count stays at 2 calls from creation and 1 from the failure.
        CHECK(ruler.Stretch());
        CHECK(ruler.Caption() == L"");
        CHECK(ruler.Ratio.Calls == 3);
    }
}
