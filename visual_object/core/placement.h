#pragma once

#include <memory>
#include <utility>

#include "display/note_factory.h"
#include "display/shape_factory.h"
#include "visual_object/core/interfaces/visual_object.h"

namespace MIRT_image_impl {

using namespace MIRT_image;

/// An entity in one of the host's containers, or none. The only caller of Exchange.
///
/// A new entity is ours until the container accepts it, and is destroyed when it is refused. From
/// then on it is the host's: the host may still be drawing an entity that it gave back, so that one
/// is forgotten, never deleted. An entity always leaves by the container that it went into.
class PlacedEntity {
public:
    using EntityPtr = std::unique_ptr<iDISPLAY_ENTITY>;

    PlacedEntity() = default;
    PlacedEntity(PlacedEntity&& other) noexcept
        : Entity(std::exchange(other.Entity, nullptr)), Container(other.Container) {}

    /// Asks the container to give the entity up, whatever it answers or throws.
    ~PlacedEntity();

    explicit operator bool() const { return Entity != nullptr; }

    /// Puts `fresh` in the held entity's place, or into `container` when none is held. False, with
    /// nothing changed, when it is refused or null.
    bool Exchange(ContainerRef container, EntityPtr fresh);

    /// Exchange for an entity that may be absent: a null `fresh` takes the held one out.
    bool ExchangeOrClear(ContainerRef container, EntityPtr fresh);

    /// Takes the held entity out and adds `fresh`, which so comes to lie on top.
    bool Add(ContainerRef container, EntityPtr fresh);

    /// An entity that the container refuses to give up stays held.
    bool TakeOut();

    /// Answers `wanted`, having taken the entity out again if it is not.
    bool KeepIf(bool wanted);

    /// An entity that the container refuses to give up is left to the host.
    bool Release();

    void SetVisible(bool visible) const;

protected:
    iDISPLAY_ENTITY* Entity = nullptr;

private:
    ContainerRef Container = nullptr;
};

template <class Interface>
class Placed : public PlacedEntity {
public:
    Interface& operator*() const {
        CountEntityChange();
        return static_cast<Interface&>(*Entity);
    }
    Interface* operator->() const { return &**this; }
};

using PlacedShape = Placed<iSHAPE>;
using PlacedNote = Placed<iNOTE>;

struct ShapePair {
    ShapePtr First;
    ShapePtr Second;
};

/// Two shapes that come and go together, the first before the second.
class PlacedPair {
public:
    /// Whether either is held.
    explicit operator bool() const { return First || Second; }
    bool HoldsBoth() const { return First && Second; }

    /// When the second shape is refused, the new first one is taken out again.
    bool Exchange(ContainerRef container, ShapePair fresh);

    /// Takes the held pair out and adds `fresh`.
    bool Add(ContainerRef container, ShapePair fresh);

    /// Both ask for the second shape also when the first is refused.
    bool TakeOut();
    bool Release();

    void SetVisible(bool visible) const;

private:
    // In this order, so that destruction takes out the first one first.
    PlacedShape Second;
    PlacedShape First;
};

}  // namespace MIRT_image_impl
