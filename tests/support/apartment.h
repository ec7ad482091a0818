#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#ifdef _WIN32
#include <objbase.h>
#else
#include <thread>
#endif

/// A thread of its own that runs one piece of work, as a host runs each of its single-threaded
/// apartments. The work must not use the test framework's checks, which belong to the main
/// thread: it hands its findings back, to be checked once Join has answered.
class Apartment {
public:
    explicit Apartment(std::function<void()> work) : Work(std::move(work)) {
#ifdef _WIN32
        // MinGW's C++ library, with the Windows thread model, has no std::thread.
        Thread = CreateThread(nullptr, 0, &Apartment::Start, this, 0, nullptr);
        if (!Thread) throw std::runtime_error("no thread could be started");
#else
        Thread = std::thread([this] { Run(); });
#endif
    }

    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

    ~Apartment() { Wait(); }

    /// Waits for the work to end, and throws what it threw.
    void Join() {
        Wait();
        if (Failure) std::rethrow_exception(std::exchange(Failure, nullptr));
    }

    /// Lets another thread run, for a thread that waits for another's progress.
    static void GiveWay() {
#ifdef _WIN32
        SwitchToThread();
#else
        std::this_thread::yield();
#endif
    }

private:
#ifdef _WIN32
    static DWORD WINAPI Start(void* apartment) {
        static_cast<Apartment*>(apartment)->Run();
        return 0;
    }
#endif

    void Run() noexcept {
        try {
#ifdef _WIN32
            if (FAILED(CoInitialize(nullptr))) throw std::runtime_error("COM would not start");
            try {
                Work();
            } catch (...) {
                CoUninitialize();
                throw;
            }
            CoUninitialize();
#else
            Work();
#endif
        } catch (...) {
            Failure = std::current_exception();
        }
    }

    void Wait() {
#ifdef _WIN32
        if (!Thread) return;
        WaitForSingleObject(Thread, INFINITE);
        CloseHandle(std::exchange(Thread, nullptr));
#else
        if (Thread.joinable()) Thread.join();
#endif
    }

    std::function<void()> Work;
    std::exception_ptr Failure;
#ifdef _WIN32
    HANDLE Thread = nullptr;
#else
    std::thread Thread;
#endif
};
