#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "visual_object/core/interfaces/display_container.h"

/// All that a container has to be: it owns what it accepts, and draws it in order.
class EntityList final : public MIRT_image::iDISPLAY_CONTAINER {
public:
    using Entity = MIRT_image::iDISPLAY_ENTITY;

    bool Exchange(Entity* newEntity, Entity* oldEntity) override {
        if (!oldEntity) {
            Entities.emplace_back(newEntity);
            return true;
        }
        const auto place = std::ranges::find(Entities, oldEntity, &std::unique_ptr<Entity>::get);
        if (place == Entities.end()) return false;
        if (newEntity) {
            place->reset(newEntity);
        } else {
            Entities.erase(place);
        }
        return true;
    }

    void Draw(HDC dc, const RECT& area) const {
        for (const auto& entity : Entities) entity->DrawClipped(dc, &area, nullptr);
    }

    /// Objects keep the address of this pointer, so it lives as long as the container.
    iDISPLAY_CONTAINER* Self = this;

private:
    std::vector<std::unique_ptr<Entity>> Entities;
};
