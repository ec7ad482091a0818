#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "display/note_factory.h"
#include "display/shape_factory.h"
#include "visual_object/core/interfaces/visual_object.h"

namespace MIRT_image_impl {

using namespace MIRT_image;

class DisplayOrder;

/// How often an entity that was put aside came back on top of the others, for the calling thread's
/// objects together.
std::uint64_t CountOfReturns() noexcept;

/// An entity in one of the host's containers, or none. The only caller of Exchange.
///
/// A new entity is ours until the container accepts it, and is destroyed when it is refused. From
/// then on it is the host's: the host may still be drawing an entity that it gave back, so that one
/// is forgotten, never deleted. An entity always leaves by the container that it went into.
///
/// A container paints its entities in the order in which they were added, and an exchange keeps
/// the old one's place. So the holder remembers its entity's place: of two entities of one object
/// in one container, the one with the higher place lies above.
class PlacedEntity {
public:
    using EntityPtr = std::unique_ptr<iDISPLAY_ENTITY>;

    PlacedEntity() = default;
    PlacedEntity(PlacedEntity&& other) noexcept
        : Entity(std::exchange(other.Entity, nullptr)),
          Container(other.Container),
          Place(std::exchange(other.Place, 0)),
          Misplaced(other.Misplaced) {}

    /// Asks the container to give the entity up, whatever it answers or throws.
    ~PlacedEntity();

    explicit operator bool() const { return Entity != nullptr; }

    /// Puts `fresh` in the held entity's place, or into `container` when none is held. False, with
    /// the old entity kept, when it is refused or null; one that was to be added keeps the place
    /// that it would have had.
    bool Exchange(ContainerRef container, EntityPtr fresh);

    /// Exchange for an entity that may be absent: a null `fresh` puts the held one aside.
    bool ExchangeOrClear(ContainerRef container, EntityPtr fresh);

    /// Takes the held entity out and adds `fresh`, which so comes to lie on top. Where that fails,
    /// the entity belongs on top all the same.
    bool Add(ContainerRef container, EntityPtr fresh);

    /// Takes the entity out for good: the next one comes to lie on top. An entity that the
    /// container refuses to give up stays held, and the next exchange gives it the place of the
    /// next one, which the object puts it in once the containers let it.
    bool TakeOut();

    /// Gives the entity, or the next one when none is held, the place of one added now, on top,
    /// whether or not it lies there.
    void TakeTopPlace();

    /// Takes the entity out for now, while none can be shown in its stead: the next one belongs
    /// where this one lay, or where one added now would lie, and the object puts it there once it
    /// is back. `container` is the one that the next one goes into when none is held.
    bool PutAside(ContainerRef container);

    /// Answers `wanted`, having put the entity aside if it is not.
    bool KeepIf(bool wanted);

    /// An entity that the container refuses to give up is left to the host.
    bool Release();

    void SetVisible(bool visible) const;

    void VisitState(StateVisitor& visitor) { visitor.Visit(*this, Place); }

protected:
    iDISPLAY_ENTITY* Entity = nullptr;

private:
    // The display's order and its rehearsals read and give places, and see to the turns.
    friend class DisplayOrder;
    friend class Rehearsal;

    /// A fresh entity that waits for its turn to be added, while an object's display is being put
    /// in order.
    struct Turn {
        EntityPtr Fresh;
        bool Reached = false;  ///< Whether the entity was exchanged or put aside meanwhile.
    };

    /// Asks the container to give the entity up.
    bool F_Withdraw();

    /// Holds nothing from here on, with no place to keep.
    void F_Forget();

    ContainerRef Container = nullptr;

    /// Taken from one count of adds for all holders of the thread when the entity is added. While
    /// it is put aside, where the next one belongs; 0 once it is out for good.
    std::uint64_t Place = 0;

    /// Whether the entity does not lie where its place says: it came back on top, or a container
    /// would not give it up to put it in its place.
    bool Misplaced = false;

    /// Whether a change is being rehearsed, which the containers do not hear of: the holder takes
    /// every exchange as done and keeps the entity that it has, giving it the place that the
    /// exchange would have given it. Making the display afresh then puts it there.
    bool Rehearsing = false;

    Turn* Waiting = nullptr;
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

    /// When the second shape is refused, the new first one is put aside again.
    bool Exchange(ContainerRef container, ShapePair fresh);

    /// Takes the held pair out and adds `fresh`. Where that fails, both belong on top all the same.
    bool Add(ContainerRef container, ShapePair fresh);

    /// All three ask for the second shape also when the first is refused.
    bool TakeOut();
    bool PutAside(ContainerRef container);
    bool Release();

    void SetVisible(bool visible) const;

    void VisitState(StateVisitor& visitor) {
        First.VisitState(visitor);
        Second.VisitState(visitor);
    }

private:
    // In this order, so that destruction takes out the first one first.
    PlacedShape Second;
    PlacedShape First;
};

}  // namespace MIRT_image_impl
