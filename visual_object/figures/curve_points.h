#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "visual_object/elements/line.h"

namespace MIRT_image_impl {

/// The vertices of a polygon, at least two, and what a vertex that joins them must be given. Side
/// `i` runs from vertex `i` to the next, and the last side back to the first vertex.
class DrwVisualObjectImplCurvePoints {
public:
    /// A whole visual object of its own, unlike the markers that other figures inherit from.
    using Vertex = MarkerOf<DrwVisualObjectImplCurvePoints, 0>;

    explicit DrwVisualObjectImplCurvePoints(const LineSetup& setup);
    ~DrwVisualObjectImplCurvePoints();

    std::size_t F_GetCount() const { return Vertices.size(); }

    /// Throws for an index beyond the last vertex.
    Vertex& F_GetPoint(std::size_t index) const;
    Vertex& F_GetLastPoint() const { return *Vertices.back(); }
    Segment F_GetSide(std::size_t index) const;
    Box F_GetBounds() const;

    /// Calls `step` for each vertex until it answers false.
    bool F_ForEach(auto step) const {
        for (const auto& vertex : Vertices) {
            if (!step(*vertex)) return false;
        }
        return true;
    }

    bool F_HitVertex(std::size_t index, Point point) const;
    bool F_HitAnyVertex(Point point) const;

    /// The first side that is hit, which need not be the nearest.
    std::optional<std::size_t> F_HitSide(Point point) const;

    /// Whether the vertex keeps two handles' room to every other one.
    bool F_CheckPointSpacing(std::size_t index) const;

    /// False when the container refuses the handle; the vertex is there all the same.
    bool F_InsertPoint(Point position, std::size_t index);

    UniquePen F_CreateSegmentPen() const { return UniquePen(Vertices.front()->PenCreate()); }

    /// The points of the outer boundary, clockwise on the screen.
    void F_GetOuterContour(std::vector<double>& xs, std::vector<double>& ys) const;

    ContainerRef Shapes = nullptr;
    COLORREF PenColor = White;
    int PenStyle = PS_SOLID;
    States State;
    bool SelectMode = false;

private:
    const HandleStyle Handle;
    std::vector<std::unique_ptr<Vertex>> Vertices;
};

}  // namespace MIRT_image_impl
