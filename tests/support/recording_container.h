#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fault.h"
#include "visual_object/core/interfaces/display_container.h"

/// Reports that the library broke its contract with a container. Each test program supplies it.
void ReportViolation(const char* violation);

/// A strict host container. It destroys an entity as soon as it is given back, so that any later
/// use is a use after free, and it reports an entity that it does not hold and two nulls.
class RecordingContainer final : public MIRT_image::iDISPLAY_CONTAINER {
public:
    using Entity = MIRT_image::iDISPLAY_ENTITY;

    RecordingContainer() = default;
    RecordingContainer(const RecordingContainer&) = delete;

    bool Exchange(Entity* newEntity, Entity* oldEntity) override;

    /// What a visual object is attached to.
    iDISPLAY_CONTAINER** Ref() { return &Pointer; }

    /// The calls since the last time, such as "+line ~rectangle -note!": + adds, - takes out,
    /// ~ exchanges and ! marks a refusal.
    std::string TakeLog();

    /// Destroys the entities that the container has refused to give up.
    void FreeRefused();

    /// Bottom first.
    std::vector<std::unique_ptr<Entity>> Entities;

    Fault Refusal;
    bool RefusesByThrowing = false;
    long QuietRefusals = 0;  ///< How many refusals answer false before it throws.
    iDISPLAY_CONTAINER* Pointer = this;

private:
    std::string Log;
    std::set<Entity*> Refused;
};
