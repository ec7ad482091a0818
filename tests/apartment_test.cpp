// Two apartments of one host, each with objects in containers of its own.

#include <algorithm>
#include <atomic>

#include "tests/support/apartment.h"
#include "tests/support/host.h"

namespace {

/// A second apartment, whose containers refuse now and then. It goes round and round until it is
/// told to stop, and each round meets a refusal.
struct Neighbour {
    void Run() {
        for (std::size_t round = 0; !Stop; ++round) {
            const KindSample& kind = KindSamples.at(round % KindSamples.size());
            Host host;
            const bool shown = kind.Create(*host.Object, &host.Ratio) && host.Attach();
            host.Notes.Refusal.Arm(1);
            host.Shapes.Refusal.Arm(1);
            host.Drag(kind.GripX, kind.GripY, 2, 1);
            if (!shown || !(host.Notes.Refusal.HasFired() || host.Shapes.Refusal.HasFired())) {
                ++Unrefused;
            }
            Rounds.fetch_add(1);
        }
    }

    /// Waits until a whole round has gone by from here, so that one of its refusals falls in the
    /// call that the caller is in. Waits for nothing once the neighbour has ended.
    void WaitForARefusal() const {
        // The round that runs now may have met its refusal already.
        const long until = Rounds.load() + 2;
        while (Rounds.load() < until && !Ended) GiveWay();
    }

    std::atomic<bool> Stop{false};
    std::atomic<bool> Ended{false};
    std::atomic<long> Rounds{0};
    long Unrefused = 0;  ///< Rounds whose containers refused nothing; read once it has ended.
};

/// Answers as TestRatio does. With a neighbour, each answer waits for one of the neighbour's
/// refusals first: what the neighbour meets then happens in the midst of a drag or a creation.
struct NeighbourlyRatio final : iCLIENT_RATIO {
    bool __cdecl GetRatio(double* rx, double* ry, int* length, wchar_t* buffer) override {
        if (Beside) Beside->WaitForARefusal();
        return Answers.GetRatio(rx, ry, length, buffer);
    }

    const Neighbour* Beside = nullptr;
    TestRatio Answers;
};

/// Sets a flag however the work that holds it ends, so that no other thread waits for it in vain.
struct Raises {
    ~Raises() { Flag = true; }
    std::atomic<bool>& Flag;
};

std::size_t CallsIn(const std::string& log) {
    return log.empty() ? 0 : static_cast<std::size_t>(std::ranges::count(log, ' ')) + 1;
}

/// Runs the same calls over an object of each kind, on the calling thread, and answers how many
/// Exchange calls its containers got at each step, such as "ellipse 14 14 14 ...".
std::string Script(const Neighbour* beside) {
    std::string calls;
    for (const KindSample& kind : KindSamples) {
        Host host;
        NeighbourlyRatio ratio;
        ratio.Beside = beside;
        const auto step = [&](bool done) {
            const std::size_t count =
                CallsIn(host.Notes.TakeLog()) + CallsIn(host.Shapes.TakeLog());
            calls += ' ' + std::to_string(count) + (done ? "" : "!");
        };
        calls += calls.empty() ? kind.Name : std::string(", ") + kind.Name;
        step(kind.Create(*host.Object, &ratio) && host.Attach());
        for (const double sign : {1, -1, 1, -1}) {
            const double x = kind.GripX + (sign < 0 ? 3 : 0);
            const double y = kind.GripY + (sign < 0 ? 2 : 0);
            step(host.Drag(x, y, 3 * sign, 2 * sign));
        }
        step(host.MoveBy(5, -5));
        step(host.Object->SetSelected(true, true) != nullptr);
        step(host.Object->RotateLeft());
        step(host.Object->Detach());
    }
    return calls;
}

}  // namespace

TEST_CASE("what the objects of one apartment meet changes no call of another apartment's") {
    std::string alone;
    Apartment([&] { alone = Script(nullptr); }).Join();

    std::string beside;
    Neighbour neighbour;
    Apartment other([&] {
        const Raises ended{neighbour.Ended};
        neighbour.Run();
    });
    Apartment mine([&] {
        const Raises stop{neighbour.Stop};
        beside = Script(&neighbour);
    });
    mine.Join();
    other.Join();

    CHECK(beside == alone);
    CHECK(alone.find('!') == std::string::npos);
    CHECK(neighbour.Rounds.load() > 0);
    CHECK(neighbour.Unrefused == 0);
}
