#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/gdi.h"

namespace MIRT_image_impl {

class PlacedEntity;

/// Goes over the values of an object that its operations may change: positions, sizes, states, the
/// pen, the caption's text, colour and font, and the entities that it keeps in the host's
/// containers. Each part visits its own, always in the same order, so that one pass can keep them
/// and another put them back.
class StateVisitor {
public:
    virtual void Visit(double& value) = 0;
    virtual void Visit(bool& value) = 0;
    virtual void Visit(int& value) = 0;
    virtual void Visit(COLORREF& color) = 0;
    virtual void Visit(std::wstring& text) = 0;

    /// A font is never changed, only replaced, so the one that was is kept by sharing it.
    virtual void Visit(MIRT_image::SharedFont& font) = 0;

    /// A holder of an entity in a container, and the entity's place there: of two, the one with
    /// the higher place lies above.
    virtual void Visit(PlacedEntity& entity, std::uint64_t place) = 0;

protected:
    ~StateVisitor() = default;
};

/// A visitor of the holders of entities alone.
class HolderVisitor : public StateVisitor {
public:
    void Visit(double& /*value*/) final {}
    void Visit(bool& /*value*/) final {}
    void Visit(int& /*value*/) final {}
    void Visit(COLORREF& /*color*/) final {}
    void Visit(std::wstring& /*text*/) final {}
    void Visit(MIRT_image::SharedFont& /*font*/) final {}
    using StateVisitor::Visit;

protected:
    ~HolderVisitor() = default;
};

/// Values kept in order: the first `InPlace` without memory of their own, the rest in a vector.
template <class Value, std::size_t InPlace>
class KeptValues {
public:
    /// Throws only when memory runs out.
    void Keep(Value value) {
        if (Count < InPlace) {
            First[Count] = value;
        } else {
            Spilled.push_back(value);
        }
        ++Count;
    }

    /// The `index`th value that was kept; none for one that was not.
    std::optional<Value> At(std::size_t index) const {
        if (index < std::min(Count, InPlace)) return First[index];
        if (index >= InPlace && index - InPlace < Spilled.size()) return Spilled[index - InPlace];
        return std::nullopt;
    }

private:
    std::array<Value, InPlace> First;
    std::size_t Count = 0;
    std::vector<Value> Spilled;
};

/// The values of an object as they were before an operation, so that one that fails can put them
/// back to the bit. Putting back is not the inverse of the operation, which would not round alike.
/// The places of its entities are kept too, for the display to put them back in their order.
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
    /// allocates nothing, so that it works when memory has run out. Where the entities lay is for
    /// the display to put right, afterwards.
    void Restore(auto visit) noexcept {
        Restorer restorer{*this};
        visit(restorer);
    }

    /// Whether `visit` shows the values and the texts that were kept, the places aside. Allocates
    /// nothing.
    bool Holds(auto visit) const noexcept {
        Comparer comparer{*this};
        visit(comparer);
        return comparer.Same;
    }

    /// The place that the `index`th holder of an entity had; none for one that was not visited.
    std::optional<std::uint64_t> PlaceAt(std::size_t index) const { return Places.At(index); }

private:
    /// The `index`th text that `kept` holds, or null; const where `kept` is.
    template <class Kept>
    static auto TextAt(Kept& kept, std::size_t index) -> decltype(&kept.FirstText) {
        if (index == 0) return kept.TextCount > 0 ? &kept.FirstText : nullptr;
        return index - 1 < kept.MoreTexts.size() ? &kept.MoreTexts[index - 1] : nullptr;
    }

    /// A value that was not kept stays as it is.
    template <class Value>
    void GiveBack(std::size_t index, Value& value) const {
        value = static_cast<Value>(Values.At(index).value_or(value));
    }

    struct Recorder final : StateVisitor {
        explicit Recorder(Snapshot& kept) : Kept(kept) {}
        void Visit(double& value) override { Kept.Values.Keep(value); }
        void Visit(bool& value) override { Kept.Values.Keep(value); }
        void Visit(int& value) override { Kept.Values.Keep(value); }
        void Visit(COLORREF& color) override { Kept.Values.Keep(color); }
        void Visit(MIRT_image::SharedFont& font) override { Kept.Fonts.Keep(font); }
        void Visit(PlacedEntity& /*entity*/, std::uint64_t place) override {
            Kept.Places.Keep(place);
        }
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
        void Visit(bool& value) override { Kept.GiveBack(Number++, value); }
        void Visit(int& value) override { Kept.GiveBack(Number++, value); }
        void Visit(COLORREF& color) override { Kept.GiveBack(Number++, color); }
        void Visit(MIRT_image::SharedFont& font) override {
            if (std::optional<MIRT_image::SharedFont> kept = Kept.Fonts.At(Font++)) {
                font = std::move(*kept);
            }
        }
        void Visit(PlacedEntity& /*entity*/, std::uint64_t /*place*/) override {}
        void Visit(std::wstring& text) override {
            if (std::wstring* kept = TextAt(Kept, Text++)) text.swap(*kept);
        }
        Snapshot& Kept;
        std::size_t Number = 0;
        std::size_t Text = 0;
        std::size_t Font = 0;
    };

    /// A value or a text that was not kept, or a NaN where one was, counts as the same.
    struct Comparer final : StateVisitor {
        explicit Comparer(const Snapshot& kept) : Kept(kept) {}
        void Visit(double& value) override { Compare(value); }
        void Visit(bool& value) override { Compare(value); }
        void Visit(int& value) override { Compare(value); }
        void Visit(COLORREF& color) override { Compare(color); }
        /// Another font is another object, whatever it describes.
        void Visit(MIRT_image::SharedFont& font) override {
            const std::optional<MIRT_image::SharedFont> kept = Kept.Fonts.At(Font++);
            if (kept && *kept != font) Same = false;
        }
        void Visit(PlacedEntity& /*entity*/, std::uint64_t /*place*/) override {}
        void Visit(std::wstring& text) override {
            const std::wstring* kept = TextAt(Kept, Text++);
            if (kept && *kept != text) Same = false;
        }
        void Compare(double value) {
            const double kept = Kept.Values.At(Number++).value_or(value);
            if (kept != value && (kept == kept || value == value)) Same = false;
        }
        const Snapshot& Kept;
        std::size_t Number = 0;
        std::size_t Text = 0;
        std::size_t Font = 0;
        bool Same = true;
    };

    KeptValues<double, 128> Values;
    KeptValues<std::uint64_t, 32> Places;
    KeptValues<MIRT_image::SharedFont, 2> Fonts;
    std::wstring FirstText;
    std::size_t TextCount = 0;
    std::vector<std::wstring> MoreTexts;
};

}  // namespace MIRT_image_impl
