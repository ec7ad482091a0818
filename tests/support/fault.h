#pragma once

#include <utility>

/// Fails the Nth of a series of calls, once or from there on.
class Fault {
public:
    enum Span { Once, FromThereOn };

    /// `nth` counts from 1, starting now.
    void Arm(long nth, Span span = Once) {
        Remaining = nth;
        Lasting = span == FromThereOn;
        Fired = false;
        Again = 0;
    }

    /// Fails the `nth` call, and then the `later`th call after it.
    void ArmTwice(long nth, long later) {
        Arm(nth);
        Again = later;
    }

    void Disarm() { Remaining = 0; }
    bool HasFired() const { return Fired; }

    /// Counts a call and answers whether it is to fail.
    bool Strikes() {
        if (Remaining == 0 || Pause::Depth > 0) return false;
        if (Remaining > 1) {
            --Remaining;
            return false;
        }
        Remaining = Lasting ? 1 : std::exchange(Again, 0);
        Fired = true;
        return true;
    }

    /// Keeps faults away from the tests' own bookkeeping, on the thread that does it.
    struct Pause {
        Pause() { ++Depth; }
        ~Pause() { --Depth; }
        static inline thread_local int Depth = 0;
    };

private:
    long Remaining = 0;
    long Again = 0;
    bool Lasting = false;
    bool Fired = false;
};
