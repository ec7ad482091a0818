/*
 * Carries out exchanges on a list of owned entities and logs those that are valid, refused or not.
 * A call that breaks the contract is reported and answered with false before it reaches the log.
 * An entity whose removal is refused stays in the list and is remembered until it is given back or
 * freed.
 */
#include "tests/support/recording_container.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "display/interfaces/shape.h"

namespace {

const char* NameOf(const MIRT_image::iDISPLAY_ENTITY& entity) {
    constexpr std::array names{"line", "rectangle", "?", "ellipse", "polyline", "arc"};
    const auto* shape = dynamic_cast<const MIRT_image::iSHAPE*>(&entity);
    return shape ? names.at(shape->GetKind()) : "note";
}

}  // namespace

bool RecordingContainer::Exchange(Entity* newEntity, Entity* oldEntity) {
    const bool refuses = Refusal.Strikes();
    const Fault::Pause pause;

    const auto place = std::ranges::find(Entities, oldEntity, &std::unique_ptr<Entity>::get);
    if (oldEntity ? place == Entities.end() : !newEntity) {
        ReportViolation(oldEntity ? "an entity that the container does not hold" : "two nulls");
        return false;
    }

    if (!Log.empty()) Log += ' ';
    Log += !oldEntity ? '+' : !newEntity ? '-' : '~';
    Log += NameOf(newEntity ? *newEntity : *oldEntity);

    if (refuses) {
        Log += '!';
        if (!newEntity) Refused.insert(oldEntity);
        // Counts down only while throwing is on: with 1, the first refusal answers false and the
        // second throws.
        if (RefusesByThrowing && QuietRefusals-- <= 0)
            throw std::runtime_error("the container threw");
        return false;
    }

    // Forgotten before it is destroyed, since a later entity may get the same address and
    // FreeRefused would take it too.
    Refused.erase(oldEntity);
    if (!oldEntity) {
        Entities.emplace_back(newEntity);
    } else if (newEntity) {
        place->reset(newEntity);
    } else {
        Entities.erase(place);
    }
    return true;
}

std::string RecordingContainer::TakeLog() { return std::exchange(Log, {}); }

void RecordingContainer::FreeRefused() {
    std::erase_if(Entities, [this](const auto& entity) { return Refused.contains(entity.get()); });
    Refused.clear();
}
