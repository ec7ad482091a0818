// Putting an object's entities in their order in the host's containers, once its display has
// been made afresh, and rehearsing a change that its containers are not to hear of.

#include "visual_object/core/interfaces/display_order.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

#include "visual_object/core/placement.h"

namespace MIRT_image_impl {

constinit thread_local unsigned EntityChanges = 0;
constinit thread_local std::uint64_t Refusals = 0;

/// Makes the display of one object afresh and puts its entities in order. In each container, from
/// the first entity that is missing or lies out of its place, every entity that belongs higher is
/// added afresh in its turn, on top: so the object's entities come to lie as they did, and those of
/// other objects may end up below them.
class DisplayOrder final : public HolderVisitor {
public:
    /// The order is the one of the places that the holders had when `before` was taken, or without
    /// it of those that they have.
    explicit DisplayOrder(const Snapshot* before) : Before(before) {}

    bool Refresh(iVISUAL_OBJECT& object) {
        try {
            object.I_VObjectVisitState(*this);
            if (!F_PlanTurns()) return object.I_VObjectRefreshDisplay();
        } catch (const std::bad_alloc&) {
            // Shown in another order, the values are still right; the next change tries again.
            object.I_VObjectRefreshDisplay();
            return false;
        }
        bool all = F_RefreshWaiting(object);
        F_GiveSlots();
        for (Entry& entry : Entries) {
            if (entry.Raised) all &= F_TakeTurn(entry);
        }
        return all;
    }

    /// Whether an entity lies on top that belongs further down.
    bool HasMisplaced(iVISUAL_OBJECT& object) {
        object.I_VObjectVisitState(*this);
        return std::ranges::any_of(Entries, [](const Entry& e) { return e.Holder->Misplaced; });
    }

    using HolderVisitor::Visit;

    /// A holder that had no place, or none that was kept, has no entity to put in order.
    void Visit(PlacedEntity& entity, std::uint64_t place) override {
        const std::optional<std::uint64_t> wanted = Before ? Before->PlaceAt(Holders) : place;
        ++Holders;
        if (wanted.value_or(0) != 0) Entries.push_back({&entity, *wanted});
    }

private:
    struct Entry {
        PlacedEntity* Holder;
        std::uint64_t Wanted;  ///< The lower, the deeper the entity belongs.
        bool Raised = false;
        PlacedEntity::Turn Turn{};
    };

    struct Column {
        ContainerRef Container;
        std::uint64_t Top = 0;  ///< The place of the highest entity that stays where it is.
        bool Broken = false;
    };

    /// Marks the entities that are to be added again. Answers whether there are any.
    bool F_PlanTurns() {
        std::ranges::sort(Entries, {}, &Entry::Wanted);
        std::vector<Column> columns;
        bool any = false;
        for (Entry& entry : Entries) {
            const PlacedEntity& holder = *entry.Holder;
            auto column = std::ranges::find(columns, holder.Container, &Column::Container);
            if (column == columns.end()) column = columns.insert(column, {holder.Container});
            column->Broken =
                column->Broken || !holder.Entity || holder.Misplaced || holder.Place < column->Top;
            if (column->Broken) {
                entry.Raised = any = true;
            } else {
                column->Top = holder.Place;
            }
        }
        return any;
    }

    /// The refresh hands the fresh entities of those that are raised to their turns.
    bool F_RefreshWaiting(iVISUAL_OBJECT& object) {
        for (Entry& entry : Entries) {
            if (entry.Raised) entry.Holder->Waiting = &entry.Turn;
        }
        const auto stopWaiting = [this] {
            for (Entry& entry : Entries) entry.Holder->Waiting = nullptr;
        };
        try {
            const bool all = object.I_VObjectRefreshDisplay();
            stopWaiting();
            return all;
        } catch (...) {
            stopWaiting();
            throw;
        }
    }

    /// Gives each entity that is to be added again its new place, in their order, before any of
    /// them is added. Until it is, it lies below the place that it now has.
    void F_GiveSlots() {
        for (Entry& entry : Entries) {
            if (entry.Raised) entry.Holder->TakeTopPlace();
        }
    }

    /// Takes the entity out and adds its fresh one on top. One that the refresh did not reach would
    /// show what it showed before, so it stays out. One that cannot be taken out or added keeps
    /// its slot for the next time that the display is put in order.
    static bool F_TakeTurn(Entry& entry) {
        PlacedEntity& holder = *entry.Holder;
        const std::uint64_t slot = holder.Place;
        bool added = false;
        try {
            added = holder.TakeOut() && entry.Turn.Reached &&
                    (!entry.Turn.Fresh ||
                     holder.Exchange(holder.Container, std::move(entry.Turn.Fresh)));
        } catch (...) {
            holder.Place = slot;
            throw;
        }
        holder.Place = slot;
        return added;
    }

    const Snapshot* Before;
    std::size_t Holders = 0;
    std::vector<Entry> Entries;
};

/// Runs a change with every holder of one object rehearsing it.
class Rehearsal final : public HolderVisitor {
public:
    bool Run(iVISUAL_OBJECT& object, ChangeRef change) {
        bool done = false;
        try {
            object.I_VObjectVisitState(*this);
            done = change();
        } catch (...) {
            F_Stop();
            throw;
        }
        F_Stop();
        return done;
    }

    using HolderVisitor::Visit;

    void Visit(PlacedEntity& entity, std::uint64_t /*place*/) override {
        Holders.push_back(&entity);
        entity.Rehearsing = true;
    }

private:
    void F_Stop() {
        for (PlacedEntity* holder : Holders) holder->Rehearsing = false;
    }

    std::vector<PlacedEntity*> Holders;
};

bool Rehearse(iVISUAL_OBJECT& object, ChangeRef change) noexcept {
    try {
        return Rehearsal().Run(object, change);
    } catch (...) {
        return false;
    }
}

bool RefreshInOrder(iVISUAL_OBJECT& object, const Snapshot* before) {
    return DisplayOrder(before).Refresh(object);
}

bool HasReturned(iVISUAL_OBJECT& object, std::uint64_t& seen) noexcept {
    const std::uint64_t returns = CountOfReturns();
    if (returns == seen) return false;
    seen = returns;
    try {
        return DisplayOrder(nullptr).HasMisplaced(object);
    } catch (...) {
        return true;  // Making the display afresh does no harm.
    }
}

}  // namespace MIRT_image_impl
