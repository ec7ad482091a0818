#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

// Each program supplies these, for the threads of the platform that it runs on.

/// Starts a thread that enters a single-threaded apartment of its own, where the platform has
/// them, and calls `run(argument, entered)` in it, `entered` telling whether it could. Answers the
/// thread, for JoinThread.
void* StartThread(void (*run)(void* argument, bool entered), void* argument);

/// Waits for a thread that StartThread started to end, and lets it go.
void JoinThread(void* thread);

/// Lets another thread run, for a thread that waits for another's progress.
void GiveWay();

/// A thread of its own that runs one piece of work, as a host runs each of its single-threaded
/// apartments. The work must not use the test framework's checks, which belong to the main
/// thread: it hands its findings back, to be checked once Join has answered.
class Apartment {
public:
    explicit Apartment(std::function<void()> work)
        : Work(std::move(work)), Thread(StartThread(&Apartment::Run, this)) {}

    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

    ~Apartment() { Wait(); }

    /// Waits for the work to end, and throws what it threw.
    void Join() {
        Wait();
        if (Failure) std::rethrow_exception(std::exchange(Failure, nullptr));
    }

private:
    static void Run(void* apartment, bool entered) noexcept {
        auto& self = *static_cast<Apartment*>(apartment);
        try {
            if (!entered) throw std::runtime_error("COM would not start");
            self.Work();
        } catch (...) {
            self.Failure = std::current_exception();
        }
    }

    void Wait() {
        if (Thread) JoinThread(std::exchange(Thread, nullptr));
    }

    std::function<void()> Work;
    std::exception_ptr Failure;
    void* Thread;
};
