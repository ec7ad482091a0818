/*
 * Starts a closed polygon from the two ends of a line and answers geometry and hit queries on it.
 * Lookups by index go through F_GetPoint, which throws on a bad index, while F_ForEach lets a test
 * over the vertices stop early. A vertex inserted later takes its pen, states and container from
 * the shared public fields.
 */
#include "visual_object/figures/curve_points.h"

#include <stdexcept>

#include "visual_object/figures/outer_contour.h"

namespace MIRT_image_impl {

using CurvePoints = DrwVisualObjectImplCurvePoints;

CurvePoints::DrwVisualObjectImplCurvePoints(const LineSetup& setup) : Handle(setup.Handle) {
    Vertices.push_back(std::make_unique<Vertex>(setup.End1()));
    Vertices.push_back(std::make_unique<Vertex>(setup.End2()));
}

CurvePoints::~DrwVisualObjectImplCurvePoints() = default;

CurvePoints::Vertex& CurvePoints::F_GetPoint(std::size_t index) const {
    if (index >= Vertices.size()) throw std::out_of_range("Out of bounds");
    return *Vertices[index];
}

Segment CurvePoints::F_GetSide(std::size_t index) const {
    // The last side wraps to vertex 0: with three vertices, side 2 runs from vertex 2 to vertex 0.
    // An index past the end wraps here too, but F_GetPoint then throws on it.
    const std::size_t next = index + 1 < Vertices.size() ? index + 1 : 0;
    return {F_GetPoint(index).F_GetPosition(), F_GetPoint(next).F_GetPosition()};
}

Box CurvePoints::F_GetBounds() const {
    const Point first = Vertices.front()->F_GetPosition();
    // Starting from a real vertex keeps the origin out of the result.
    Box bounds = BoxFrom(first, first);
    for (const auto& vertex : Vertices) bounds = Union(bounds, vertex->F_GetPosition());
    return bounds;
}

bool CurvePoints::F_HitVertex(std::size_t index, Point point) const {
    return F_GetPoint(index).VObjectHitTest(point.X, point.Y);
}

bool CurvePoints::F_HitAnyVertex(Point point) const {
    // The test is negated so that F_ForEach stops at the first hit, and its false then means a
    // hit.
    return !F_ForEach(
        [&](const Vertex& vertex) { return !vertex.VObjectHitTest(point.X, point.Y); });
}

std::optional<std::size_t> CurvePoints::F_HitSide(Point point) const {
    if (!State.Enabled) return std::nullopt;
    const double tolerance = 1.0 + Vertices.front()->F_GetGrowth();
    for (std::size_t side = 0; side < Vertices.size(); ++side) {
        if (IsNearSegment(point, F_GetSide(side), tolerance)) return side;
    }
    return std::nullopt;
}

bool CurvePoints::F_CheckPointSpacing(std::size_t index) const {
    const Vertex& vertex = F_GetPoint(index);
    return F_ForEach([&](const Vertex& other) {
        // A vertex is at distance 0 from itself, so it is skipped by address.
        return &other == &vertex ||
               AxisDistance(vertex.F_GetPosition(), other.F_GetPosition()) >= 2 * Handle.Size();
    });
}

// Inserts before `index`, which may equal the count to append but must not exceed it.
bool CurvePoints::F_InsertPoint(Point position, std::size_t index) {
    const States unselected{State.Visible, State.Enabled, false, State.Checked};
    Vertex& vertex = **Vertices.insert(
        Vertices.begin() + static_cast<std::ptrdiff_t>(index),
        std::make_unique<Vertex>(MarkerSetup{Handle, position}, PenColor, PenStyle, unselected));
    if (!Shapes) return true;
    const bool attached = vertex.VObjectAttachShapes(Shapes);
    // The selection is set after attaching, and stands first here so that it is applied even when
    // attaching failed.
    return vertex.F_SetSelected(State.Selected, SelectMode) && attached;
}

void CurvePoints::F_GetOuterContour(std::vector<double>& xs, std::vector<double>& ys) const {
    std::vector<double> vertexXs;
    std::vector<double> vertexYs;
    for (const auto& vertex : Vertices) {
        vertexXs.push_back(vertex->F_GetPosition().X);
        vertexYs.push_back(vertex->F_GetPosition().Y);
    }
    DrwPolygonAdapter::OuterContour(vertexXs, vertexYs, xs, ys);
}

}  // namespace MIRT_image_impl
