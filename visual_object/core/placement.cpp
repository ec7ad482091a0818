#include "visual_object/core/placement.h"

namespace MIRT_image_impl {
namespace {

/// A host that has cleared its pointer has no container to agree to anything.
bool Ask(ContainerRef container, iDISPLAY_ENTITY* newEntity, iDISPLAY_ENTITY* oldEntity) {
    CountEntityChange();
    return *container && (*container)->Exchange(newEntity, oldEntity);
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
    if (!fresh || !Ask(Container, fresh.get(), Entity)) return false;
    Entity = fresh.release();
    return true;
}

bool PlacedEntity::ExchangeOrClear(ContainerRef container, EntityPtr fresh) {
    return fresh ? Exchange(container, std::move(fresh)) : TakeOut();
}

bool PlacedEntity::Add(ContainerRef container, EntityPtr fresh) {
    return fresh && TakeOut() && Exchange(container, std::move(fresh));
}

bool PlacedEntity::TakeOut() {
    if (Entity && !Ask(Container, nullptr, Entity)) return false;
    Entity = nullptr;
    return true;
}

bool PlacedEntity::KeepIf(bool wanted) {
    if (!wanted) TakeOut();
    return wanted;
}

bool PlacedEntity::Release() {
    const bool takenOut = TakeOut();
    Entity = nullptr;
    return takenOut;
}

void PlacedEntity::SetVisible(bool visible) const {
    CountEntityChange();
    if (Entity) Entity->SetVisible(visible);
}

bool PlacedPair::Exchange(ContainerRef container, ShapePair fresh) {
    return fresh.Second && First.Exchange(container, std::move(fresh.First)) &&
           First.KeepIf(Second.Exchange(container, std::move(fresh.Second)));
}

bool PlacedPair::Add(ContainerRef container, ShapePair fresh) {
    return TakeOut() && Exchange(container, std::move(fresh));
}

bool PlacedPair::TakeOut() {
    const bool first = First.TakeOut();
    return Second.TakeOut() && first;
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
