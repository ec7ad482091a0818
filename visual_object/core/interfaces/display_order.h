#pragma once

#include <cstdint>

#include "visual_object/core/interfaces/change.h"

namespace MIRT_image {
class iVISUAL_OBJECT;
}

namespace MIRT_image_impl {

class Snapshot;

// What an object watches to tell that its display may have fallen behind its values. Each counts
// for the objects of the calling thread: an object and its containers live on one thread, so what
// another thread's objects meet has not touched its display, and must not cost it a redisplay.
// An object compares them before and after one of its calls.

/// The calls that may change an entity in a host's container. An operation that failed with none
/// of them in between has left the display as it was.
extern constinit thread_local unsigned EntityChanges;

inline void CountEntityChange() noexcept { ++EntityChanges; }
inline unsigned CountOfEntityChanges() noexcept { return EntityChanges; }

/// How often a container refused an entity or threw, or an entity could not be made to be shown.
extern constinit thread_local std::uint64_t Refusals;

inline void CountRefusal() noexcept { ++Refusals; }
inline std::uint64_t CountOfRefusals() noexcept { return Refusals; }

/// Makes the display of `object` afresh, as its I_VObjectRefreshDisplay does, and puts its entities
/// back in the order that they had when `before` was taken; without it, in the order of the places
/// that they keep. Answers whether all went through.
bool RefreshInOrder(MIRT_image::iVISUAL_OBJECT& object, const Snapshot* before);

/// Runs `change` on `object` with none of its exchanges sent: each holder of an entity takes them
/// as done, and keeps the place that they would have given it. Answers whether the change went
/// through; one that answers false or throws may have stopped part-way.
bool Rehearse(MIRT_image::iVISUAL_OBJECT& object, ChangeRef change) noexcept;

/// Whether an entity of `object` that was put aside has come back on top, above entities that
/// belong above it. `seen` is the count of such returns, over the thread's objects, at the object's
/// last look; until another return, it is not looked at again.
bool HasReturned(MIRT_image::iVISUAL_OBJECT& object, std::uint64_t& seen) noexcept;

}  // namespace MIRT_image_impl
