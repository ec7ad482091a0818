#include "visual_object/core/placement.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>
#include <vector>

namespace MIRT_image_impl {
namespace {

/// The count of adds that places are taken from. It never comes near 2^53, which a snapshot keeps.
std::atomic<std::uint64_t> Adds{0};

/// How often an entity came back on top of the others, for all objects together.
std::atomic<std::uint64_t> Returns{0};

std::atomic<std::uint64_t> Refusals{0};

std::uint64_t NextPlace() { return Adds.fetch_add(1, std::memory_order_relaxed) + 1; }

void CountRefusal() { Refusals.fetch_add(1, std::memory_order_relaxed); }

/// A host that has cleared its pointer has no container to agree to anything.
bool Ask(ContainerRef container, iDISPLAY_ENTITY* newEntity, iDISPLAY_ENTITY* oldEntity) {
    CountEntityChange();
    try {
        if (*container && (*container)->Exchange(newEntity, oldEntity)) return true;
    } catch (...) {
        CountRefusal();
        throw;
    }
    CountRefusal();
    return false;
}

}  // namespace

PlacedEntity::~PlacedEntity() {
    try {
        TakeOut();
    } catch (...) {
        // There is nobody left to tell, and the entity is the host's in any case.
    }
}

bool PlacedEntity::Exchange(ContainerRef container, EntityPtr fresh) {
    if (!Entity) Container = container;
    if (Waiting) {
        Waiting->Reached = true;
        Waiting->Fresh = std::move(fresh);
        return Waiting->Fresh != nullptr;
    }
    if (Rehearsing) {
        if (Place == 0) Place = NextPlace();
        return true;
    }
    // One that was put aside belongs below where an add puts it. One that has no place, being
    // new or out for good, belongs where an add puts it now, and keeps that place when it cannot
    // be shown.
    const bool returning = !Entity && Place != 0;
    if (Place == 0) Place = NextPlace();
    if (!fresh) {
        CountRefusal();
        return false;
    }
    if (!Ask(Container, fresh.get(), Entity)) return false;
    if (returning) {
        Misplaced = true;
        Returns.fetch_add(1, std::memory_order_relaxed);
    }
    Entity = fresh.release();
    return true;
}

bool PlacedEntity::ExchangeOrClear(ContainerRef container, EntityPtr fresh) {
    return fresh ? Exchange(container, std::move(fresh)) : PutAside(container);
}

bool PlacedEntity::Add(ContainerRef container, EntityPtr fresh) {
    if ((fresh || Rehearsing) && TakeOut()) return Exchange(container, std::move(fresh));
    // The old one stays, and belongs on top, where the new one was to come.
    if (!Entity) Container = container;
    if (!fresh) CountRefusal();
    TakeTopPlace();
    return false;
}

bool PlacedEntity::TakeOut() {
    // One that stays is out for good all the same: where it lies is no longer its place, and the
    // next exchange gives it that of an add.
    Misplaced = Entity != nullptr;
    Place = 0;
    if (Rehearsing) return true;
    if (!F_Withdraw()) return false;
    F_Forget();
    return true;
}

void PlacedEntity::TakeTopPlace() {
    Place = NextPlace();
    Misplaced = Entity != nullptr;
}

bool PlacedEntity::PutAside(ContainerRef container) {
    if (!Entity) Container = container;
    if (!Rehearsing && !F_Withdraw()) return false;
    if (Place == 0) Place = NextPlace();
    return true;
}

bool PlacedEntity::KeepIf(bool wanted) {
    if (!wanted) PutAside(Container);
    return wanted;
}

bool PlacedEntity::Release() {
    if (Rehearsing) return true;
    const bool takenOut = F_Withdraw();
    F_Forget();
    return takenOut;
}

void PlacedEntity::SetVisible(bool visible) const {
    CountEntityChange();
    if (Entity) Entity->SetVisible(visible);
}

bool PlacedEntity::F_Withdraw() {
    if (Waiting) {
        Waiting->Reached = true;
        Waiting->Fresh.reset();
    }
    if (Entity && !Ask(Container, nullptr, Entity)) return false;
    Entity = nullptr;
    return true;
}

void PlacedEntity::F_Forget() {
    Entity = nullptr;
    Place = 0;
    Misplaced = false;
}

bool PlacedPair::Exchange(ContainerRef container, ShapePair fresh) {
    if (!fresh.Second) fresh.First.reset();  // The first comes only with the second.
    if (!First.Exchange(container, std::move(fresh.First))) {
        Second.Exchange(container, nullptr);  // So that it keeps its turn after the first.
        return false;
    }
    return First.KeepIf(Second.Exchange(container, std::move(fresh.Second)));
}

bool PlacedPair::Add(ContainerRef container, ShapePair fresh) {
    if (TakeOut()) return Exchange(container, std::move(fresh));
    // Both belong on top, where the new pair was to come.
    First.TakeTopPlace();
    Second.TakeTopPlace();
    return false;
}

bool PlacedPair::TakeOut() {
    const bool first = First.TakeOut();
    return Second.TakeOut() && first;
}

bool PlacedPair::PutAside(ContainerRef container) {
    const bool first = First.PutAside(container);
    return Second.PutAside(container) && first;
}

bool PlacedPair::Release() {
    const bool first = First.Release();
    return Second.Release() && first;
}

void PlacedPair::SetVisible(bool visible) const {
    First.SetVisible(visible);
    Second.SetVisible(visible);
}

/// Makes the display of one object afresh and puts its entities in order. In each container, from
/// the first entity that is missing or lies out of its place, every entity that belongs higher is
/// added afresh in its turn, on top: so the object's entities come to lie as they did, and those of
/// other objects may end up below them.
class DisplayOrder final : public StateVisitor {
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

    void Visit(double& /*value*/) override { ++Values; }
    void Visit(bool& /*value*/) override { ++Values; }
    void Visit(int& /*value*/) override { ++Values; }
    void Visit(std::wstring& /*text*/) override {}

    void Visit(PlacedEntity& entity, std::uint64_t place) override {
        const std::optional<double> kept =
            Before ? Before->ValueAt(Values) : static_cast<double>(place);
        ++Values;
        if (kept.value_or(0) != 0) Entries.push_back({&entity, static_cast<std::uint64_t>(*kept)});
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
            if (!entry.Raised) continue;
            entry.Holder->Place = NextPlace();
            entry.Holder->Misplaced = entry.Holder->Entity != nullptr;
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
    std::size_t Values = 0;
    std::vector<Entry> Entries;
};

/// Runs a change with every holder of one object rehearsing it.
class Rehearsal final : public StateVisitor {
public:
    void Run(iVISUAL_OBJECT& object, ChangeRef change) {
        try {
            object.I_VObjectVisitState(*this);
            change();
        } catch (...) {
            F_Stop();
            throw;
        }
        F_Stop();
    }

    void Visit(double& /*value*/) override {}
    void Visit(bool& /*value*/) override {}
    void Visit(int& /*value*/) override {}
    void Visit(std::wstring& /*text*/) override {}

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

void Rehearse(iVISUAL_OBJECT& object, ChangeRef change) noexcept {
    try {
        Rehearsal().Run(object, change);
    } catch (...) {
        // What it could not rehearse stays as it was; the display shows that.
    }
}

bool RefreshInOrder(iVISUAL_OBJECT& object, const Snapshot* before) {
    return DisplayOrder(before).Refresh(object);
}

std::uint64_t CountOfRefusals() noexcept { return Refusals.load(std::memory_order_relaxed); }

bool HasReturned(iVISUAL_OBJECT& object, std::uint64_t& seen) noexcept {
    const std::uint64_t returns = Returns.load(std::memory_order_relaxed);
    if (returns == seen) return false;
    seen = returns;
    try {
        return DisplayOrder(nullptr).HasMisplaced(object);
    } catch (...) {
        return true;  // Making the display afresh does no harm.
    }
}

}  // namespace MIRT_image_impl
