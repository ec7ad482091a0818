#pragma once

#include <algorithm>
#include <array>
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
///
/// It lives on the stack for the length of one operation. The values of most objects fit in place;
/// only those of a polygon with many vertices take memory of their own.
class Snapshot {
public:
    /// Keeps what `visit` shows a StateVisitor. Throws only when memory runs out.
    explicit Snapshot(auto visit) {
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
    static constexpr std::size_t InPlace = 128;

    void Keep(double value) {
        if (Count < InPlace) {
            Values[Count] = value;
        } else {
            Spilled.push_back(value);
        }
        ++Count;
    }

    /// A value that was not kept stays as it is.
    void GiveBack(std::size_t index, double& value) const {
        if (index < std::min(Count, InPlace)) value = Values[index];
        if (index >= InPlace && index - InPlace < Spilled.size()) value = Spilled[index - InPlace];
    }

    struct Recorder final : StateVisitor {
        explicit Recorder(Snapshot& kept) : Kept(kept) {}
        void Visit(double& value) override { Kept.Keep(value); }
        void Visit(bool& value) override { Kept.Keep(value); }
        void Visit(int& value) override { Kept.Keep(value); }
        void Visit(std::wstring& text) override {
            if (Kept.TextCount++ == 0) {
                Kept.FirstText = text;
            } else {
                Kept.MoreTexts.push_back(text);
            }
        }
        Snapshot& Kept;
    };

    struct Restorer final : StateVisitor {
        explicit Restorer(Snapshot& kept) : Kept(kept) {}
        void Visit(double& value) override { Kept.GiveBack(Number++, value); }
        void Visit(bool& value) override {
            double kept = value;
            Kept.GiveBack(Number++, kept);
            value = kept != 0;
        }
        void Visit(int& value) override {
            double kept = value;
            Kept.GiveBack(Number++, kept);
            value = static_cast<int>(kept);
        }
        void Visit(std::wstring& text) override {
            if (Text == 0 && Kept.TextCount > 0) text.swap(Kept.FirstText);
            if (Text > 0 && Text - 1 < Kept.MoreTexts.size()) text.swap(Kept.MoreTexts[Text - 1]);
            ++Text;
        }
        Snapshot& Kept;
        std::size_t Number = 0;
        std::size_t Text = 0;
    };

    std::array<double, InPlace> Values;
    std::size_t Count = 0;
    std::vector<double> Spilled;
    std::wstring FirstText;
    std::size_t TextCount = 0;
    std::vector<std::wstring> MoreTexts;
};

}  // namespace MIRT_image_impl
