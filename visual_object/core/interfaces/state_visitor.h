#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace MIRT_image_impl {

/// Counts the calls that may change an entity in a host's container, for all objects together.
/// An operation that failed with no such call in between has left the display as it was.
inline std::atomic<unsigned> EntityChanges{0};

inline void CountEntityChange() noexcept { EntityChanges.fetch_add(1, std::memory_order_relaxed); }
inline unsigned CountOfEntityChanges() noexcept {
    return EntityChanges.load(std::memory_order_relaxed);
}

/// Goes over the values of an object that its operations may change: positions, sizes, states and
/// the caption's text. Each part visits its own values, always in the same order, so that one pass
/// can keep them and another put them back.
class StateVisitor {
public:
    virtual void Visit(double& value) = 0;
    virtual void Visit(bool& value) = 0;
    virtual void Visit(int& value) = 0;
    virtual void Visit(std::wstring& text) = 0;

protected:
    ~StateVisitor() = default;
};

/// The values of an object as they were before an operation, so that one that fails can put them
/// back to the bit. Putting back is not the inverse of the operation, which would not round alike.
class Snapshot {
public:
    /// Keeps what `visit` shows a StateVisitor. Throws only when memory runs out.
    explicit Snapshot(auto visit) {
        Counter counter;
        visit(counter);
        Numbers.reserve(counter.Numbers);
        Texts.reserve(counter.Texts);
        Recorder recorder{*this};
        visit(recorder);
    }

    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    /// Gives the values back to what `visit` shows. Once only, since the texts are moved out; it
    /// allocates nothing, so that it works when memory has run out.
    void Restore(auto visit) noexcept {
        Restorer restorer{*this};
        visit(restorer);
    }

private:
    struct Counter final : StateVisitor {
        void Visit(double&) override { ++Numbers; }
        void Visit(bool&) override { ++Numbers; }
        void Visit(int&) override { ++Numbers; }
        void Visit(std::wstring&) override { ++Texts; }
        std::size_t Numbers = 0;
        std::size_t Texts = 0;
    };

    struct Recorder final : StateVisitor {
        explicit Recorder(Snapshot& kept) : Kept(kept) {}
        void Visit(double& value) override { Kept.Numbers.push_back(value); }
        void Visit(bool& value) override { Kept.Numbers.push_back(value); }
        void Visit(int& value) override { Kept.Numbers.push_back(value); }
        void Visit(std::wstring& text) override { Kept.Texts.push_back(text); }
        Snapshot& Kept;
    };

    struct Restorer final : StateVisitor {
        explicit Restorer(Snapshot& kept) : Kept(kept) {}
        void Visit(double& value) override { Next(value); }
        void Visit(bool& value) override {
            double kept = value;
            Next(kept);
            value = kept != 0;
        }
        void Visit(int& value) override {
            double kept = value;
            Next(kept);
            value = static_cast<int>(kept);
        }
        void Visit(std::wstring& text) override {
            if (Text < Kept.Texts.size()) text.swap(Kept.Texts[Text++]);
        }

        /// A value that was not kept stays as it is.
        void Next(double& value) {
            if (Number < Kept.Numbers.size()) value = Kept.Numbers[Number++];
        }

        Snapshot& Kept;
        std::size_t Number = 0;
        std::size_t Text = 0;
    };

    std::vector<double> Numbers;
    std::vector<std::wstring> Texts;
};

}  // namespace MIRT_image_impl
