#include "visual_object/core/placement.h"

namespace MIRT_image_impl {
namespace {

/// The count of adds that places are taken from. A container is used on one thread only, so the
/// places of the entities in it all come from the count of that thread.
constinit thread_local std::uint64_t Adds = 0;

/// How often an entity came back on top of the others, for the thread's objects together.
constinit thread_local std::uint64_t Returns = 0;

/// The place of an entity added now: above every entity that was added before it on this thread,
/// by any object.
std::uint64_t NextPlace() noexcept { return ++Adds; }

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

std::uint64_t CountOfReturns() noexcept { return Returns; }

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
        ++Returns;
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

}  // namespace MIRT_image_impl
