#pragma once

#include <array>
#include <string>

#include "display/interfaces/note.h"
#include "tests/support/drawing.h"
#include "tests/support/kinds.h"

/// One COM object, and all that a host keeps around it.
struct Host {
    using Pair = std::array<double, 2>;
    using Edges = std::array<double, 4>;

    bool Attach() { return Object->Attach(Notes.Ref(), Shapes.Ref()); }

    /// Attaches what has just been `created`, and forgets the calls that this made.
    void Show(bool created) {
        REQUIRE(created);
        REQUIRE(Attach());
        Notes.TakeLog();
        Shapes.TakeLog();
    }

    /// Presses at (x, y) and drags. The offsets that come back are kept in `Offsets`.
    bool Drag(double x, double y, double dx, double dy) {
        Offsets = {dx, dy};
        return Object->HitTestParts(x, y)->Drag(x, y, &Offsets[0], &Offsets[1]);
    }

    bool MoveBy(double dx, double dy) const { return Object->MoveBy(&dx, &dy); }

    std::string Error() const { return Object->GetLastErrorText(); }
    std::wstring Caption() const {
        const wchar_t* text = Object->GetCaptionText();
        return text ? text : L"";
    }
    MIRT_image::iNOTE& Note() const {
        return dynamic_cast<MIRT_image::iNOTE&>(*Notes.Entities.at(0));
    }

    Edges Bounds() const {
        return {Object->GetLeft(), Object->GetTop(), Object->GetRight(), Object->GetBottom()};
    }
    Edges BoundingRect() const {
        Edges edges{};
        Object->GetBoundingRect(&edges[0], &edges[1], &edges[2], &edges[3]);
        return edges;
    }

    /// The points of the export, such as "50,100 150,100"; a caption's centre comes last.
    std::string Points() const {
        const std::wstring wide = ExportOf(*Object);
        std::istringstream text(std::string(wide.begin(), wide.end()));
        std::string points;
        for (std::string before, value; getline(text, before, '"') && getline(text, value, '"');) {
            if (before.ends_with("x =")) points += points.empty() ? value : ' ' + value;
            if (before.ends_with("y =")) points += ',' + value;
        }
        return points;
    }

    std::size_t VisibleShapes() const {
        std::size_t count = 0;
        for (const auto& shape : Shapes.Entities) count += shape->IsVisible();
        return count;
    }

    RecordingContainer Notes;
    RecordingContainer Shapes;
    TestRatio Ratio;
    Pair Offsets{};
    ComPtr<IVisualObject> Object = MakeObject();
};

HRESULT CanUnloadNow();
