/*
 * Sends the entities of a container through both ways of drawing and ignores the answers, so that
 * a caller can exercise them even while calls are made to fail.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "display/interfaces/note.h"
#include "display/interfaces/shape.h"
#include "tests/support/recording_container.h"

/// Has every entity draw into `dc`, and into a buffer of exactly its size unless that is huge.
inline void DrawEverything(const RecordingContainer& container, HDC dc) {
    for (const auto& entity : container.Entities) {
        const RECT clip{0, 0, 500, 500};
        entity->DrawClipped(dc, &clip, nullptr);

        const auto* shape = dynamic_cast<const MIRT_image::iSHAPE*>(entity.get());
        const auto* note = dynamic_cast<const MIRT_image::iNOTE*>(entity.get());
        // An entity that is not a shape must be a note, as the pointer is not checked.
        const std::int64_t width = shape ? shape->GetWidth() : std::int64_t{note->GetWidth()};
        const std::int64_t height = shape ? shape->GetHeight() : std::int64_t{note->GetHeight()};
        std::vector<BYTE> buffer;
        if (width > 0 && height > 0 && width * height < 100000) {
            // Keeps an armed fault off this allocation; the pause ends before the draw, which
            // stays exposed.
            const Fault::Pause pause;
            buffer.resize((3 * width + 3) / 4 * 4 * height);
        }
        entity->DrawToBuffer(buffer.data(), nullptr);
    }
}
