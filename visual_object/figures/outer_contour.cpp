// The walk keeps the outside on its left hand: it follows a side to the nearest vertex or crossing,
// takes the leftmost turn of all sides through that point, and stops when it is about to repeat its
// first step.
//
// That is right, and ends, only if no two decisions contradict each other, which rounding cannot
// promise. So the vertices are put on a grid of 2^30 steps across the chain, and every decision is
// made there in exact integers. The points that come out are taken from the original coordinates.

#include "visual_object/figures/outer_contour.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "visual_object/core/geometry.h"

namespace MIRT_image_impl {
namespace {

/// Small enough for every cross and dot product to fit 64 bits.
constexpr int GridBits = 30;

/// How far, in steps of the grid, rounding can move a vertex off a side that it lies on.
constexpr std::int64_t TouchDistance = 2;

struct GridVector {
    std::int64_t X;
    std::int64_t Y;

    bool operator==(const GridVector&) const = default;
};

GridVector operator-(GridVector a, GridVector b) { return {a.X - b.X, a.Y - b.Y}; }
std::int64_t Cross(GridVector a, GridVector b) { return a.X * b.Y - a.Y * b.X; }
std::int64_t Dot(GridVector a, GridVector b) { return a.X * b.X + a.Y * b.Y; }

/// The high and the low half of the product.
std::pair<std::uint64_t, std::uint64_t> WideProduct(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t low = 0xFFFFFFFF;
    const std::uint64_t first = (a >> 32) * (b & low) + ((a & low) * (b & low) >> 32);
    const std::uint64_t second = (a & low) * (b >> 32) + (first & low);
    return {(a >> 32) * (b >> 32) + (first >> 32) + (second >> 32), a * b};
}

/// A place along a side: 0 at its first vertex and 1 at its second. The denominator is positive.
struct Fraction {
    std::int64_t Numerator;
    std::int64_t Denominator;

    bool IsOnSide() const { return Numerator >= 0 && Numerator <= Denominator; }
    bool IsStart() const { return Numerator == 0; }
    bool IsEnd() const { return Numerator == Denominator; }
    Fraction FromOtherEnd() const { return {Denominator - Numerator, Denominator}; }

    /// Both must be on their side.
    std::strong_ordering operator<=>(const Fraction& other) const {
        return WideProduct(Numerator, other.Denominator) <=>
               WideProduct(other.Numerator, Denominator);
    }
};

struct Vertex {
    GridVector Cell;
    Point Position;
};

struct GridBox {
    GridVector Least;
    GridVector Most;

    void Include(GridVector cell) {
        Least = {std::min(Least.X, cell.X), std::min(Least.Y, cell.Y)};
        Most = {std::max(Most.X, cell.X), std::max(Most.Y, cell.Y)};
    }
    bool IsNear(const GridBox& other) const {
        return Least.X <= other.Most.X + TouchDistance && other.Least.X <= Most.X + TouchDistance &&
               Least.Y <= other.Most.Y + TouchDistance && other.Least.Y <= Most.Y + TouchDistance;
    }
};

struct Side {
    const Vertex* From;
    const Vertex* To;

    GridVector Vector() const { return To->Cell - From->Cell; }
    GridBox Bounds() const {
        GridBox bounds{From->Cell, From->Cell};
        bounds.Include(To->Cell);
        return bounds;
    }
};

/// The sides of a closed chain that have a length. Consecutive sides lie close together, so a box
/// around each run of them rejects most sides without a look at them.
class Chain {
public:
    explicit Chain(const std::vector<const Vertex*>& vertices) {
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const Side side{vertices[i], vertices[(i + 1) % vertices.size()]};
            if (side.From->Cell == side.To->Cell) continue;
            if (Sides.size() % RunLength == 0) Runs.push_back(side.Bounds());
            Runs.back().Include(side.To->Cell);
            Sides.push_back(side);
            Bounds.push_back(side.Bounds());
        }
    }

    const std::vector<Side>& GetSides() const { return Sides; }

    void ForEachNear(const GridBox& box, auto visit) const {
        for (std::size_t run = 0; run < Runs.size(); ++run) {
            if (!Runs[run].IsNear(box)) continue;
            const std::size_t end = std::min((run + 1) * RunLength, Sides.size());
            for (std::size_t i = run * RunLength; i < end; ++i) {
                if (Bounds[i].IsNear(box)) visit(Sides[i]);
            }
        }
    }

private:
    static constexpr std::size_t RunLength = 32;

    std::vector<Side> Sides;
    std::vector<GridBox> Bounds;
    std::vector<GridBox> Runs;
};

/// The grid's step is a power of two, so whole coordinates land on it without rounding.
std::vector<Vertex> SnapToGrid(std::span<const double> xs, std::span<const double> ys) {
    // In halves, because the difference of two finite doubles need not be finite.
    const Point origin = Point{std::ranges::min(xs), std::ranges::min(ys)} * 0.5;
    const Point extent = Point{std::ranges::max(xs), std::ranges::max(ys)} * 0.5 - origin;
    int exponent = 0;
    std::frexp(std::max(extent.X, extent.Y), &exponent);
    const auto snap = [&](double offset) -> std::int64_t {
        return std::llround(std::ldexp(offset, GridBits - exponent));
    };

    std::vector<Vertex> vertices;
    vertices.reserve(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const Point position{xs[i], ys[i]};
        const Point offset = position * 0.5 - origin;
        vertices.push_back({{snap(offset.X), snap(offset.Y)}, position});
    }
    return vertices;
}

/// Leads every side through the vertices that touch it. Otherwise rounding, after a zoom for one,
/// could open a gap there and let the walk into a pocket that the chain encloses.
Chain Weld(const Chain& chain) {
    std::vector<const Vertex*> welded;
    for (const Side& side : chain.GetSides()) {
        const GridVector vector = side.Vector();
        const GridBox bounds = side.Bounds();
        const std::int64_t reach = TouchDistance * std::max(std::abs(vector.X), std::abs(vector.Y));

        welded.push_back(side.From);
        const auto touching = std::ssize(welded);
        chain.ForEachNear(bounds, [&](const Side& other) {
            const GridVector cell = other.From->Cell;
            if (cell != side.From->Cell && cell != side.To->Cell && bounds.IsNear({cell, cell}) &&
                std::abs(Cross(vector, cell - side.From->Cell)) <= reach) {
                welded.push_back(other.From);
            }
        });
        std::ranges::sort(welded.begin() + touching, welded.end(), {}, [&](const Vertex* vertex) {
            return Dot(vector, vertex->Cell - side.From->Cell);
        });
    }
    return Chain(welded);
}

/// The way from a place on a side toward that side's second vertex.
struct Ray {
    Side Along;
    Fraction Start;
};

/// Whether `a` turns further to the left than `b`, for a walk with `heading`. Going back is the
/// last resort.
bool TurnsFurtherLeft(GridVector heading, GridVector a, GridVector b) {
    enum Sector { Left, Ahead, Right, Back };
    const auto sectorOf = [&](GridVector way) {
        const std::int64_t turn = Cross(heading, way);
        if (turn != 0) return turn < 0 ? Left : Right;
        return Dot(heading, way) > 0 ? Ahead : Back;
    };
    return sectorOf(a) != sectorOf(b) ? sectorOf(a) < sectorOf(b) : Cross(a, b) > 0;
}

/// One step of the walk: where a ray next meets the chain, and the way on from there.
class Step {
public:
    Step(const Chain& chain, const Ray& ray) : Arriving(ray), Heading(ray.Along.Vector()) {
        chain.ForEachNear(ray.Along.Bounds(), [this](const Side& side) { Meet(side); });
        if (!Stop.IsEnd()) Offer({ray.Along, Stop});
    }

    /// There always is one: the chain is closed, so it goes on from the end of every side.
    const Ray& GetLeaving() const { return *Leaving; }

    Point GetPosition() const {
        if (Reached) return Reached->Position;
        const double share =
            static_cast<double>(Stop.Numerator) / static_cast<double>(Stop.Denominator);
        const Point from = Arriving.Along.From->Position;
        return from + (Arriving.Along.To->Position - from) * share;
    }

    /// Whether the walk goes on from here just as it did from `first`, which reached a vertex.
    bool Repeats(const Step& first) const {
        const GridVector way = Leaving->Along.Vector();
        const GridVector firstWay = first.Leaving->Along.Vector();
        return Reached && Reached->Cell == first.Reached->Cell && Cross(way, firstWay) == 0 &&
               Dot(way, firstWay) > 0;
    }

private:
    void Meet(const Side& side) {
        const GridVector vector = side.Vector();
        const GridVector gap = side.From->Cell - Arriving.Along.From->Cell;
        if (const std::int64_t determinant = Cross(Heading, vector); determinant != 0) {
            const std::int64_t sign = determinant > 0 ? 1 : -1;
            Meet(side, {sign * Cross(gap, vector), sign * determinant},
                 {sign * Cross(gap, Heading), sign * determinant});
        } else if (Cross(gap, Heading) == 0) {
            // On one line, they meet where the side starts and where the ray ends.
            Meet(side, {Dot(gap, Heading), Dot(Heading, Heading)}, {0, 1});
            Meet(side, {1, 1}, {Dot(Heading - gap, vector), Dot(vector, vector)});
        }
    }

    void Meet(const Side& side, Fraction onRay, Fraction onSide) {
        if (!onRay.IsOnSide() || !onSide.IsOnSide()) return;
        if (onRay <= Arriving.Start || onRay > Stop) return;
        if (onRay < Stop) {
            Stop = onRay;
            Leaving.reset();
            Reached = nullptr;
        }
        if (onSide.IsStart()) Reached = side.From;
        if (!onSide.IsEnd()) Offer({side, onSide});
        if (!onSide.IsStart()) Offer({{side.To, side.From}, onSide.FromOtherEnd()});
    }

    void Offer(const Ray& ray) {
        if (!Leaving || TurnsFurtherLeft(Heading, ray.Along.Vector(), Leaving->Along.Vector())) {
            Leaving = ray;
        }
    }

    Ray Arriving;
    GridVector Heading;
    Fraction Stop{1, 1};
    const Vertex* Reached = nullptr;  ///< Null at a crossing.
    std::optional<Ray> Leaving;
};

std::vector<Point> Walk(const std::vector<Vertex>& vertices, const Vertex& start) {
    std::vector<const Vertex*> order;
    order.reserve(vertices.size());
    for (const Vertex& vertex : vertices) order.push_back(&vertex);
    const Chain chain = Weld(Chain(order));

    std::vector<Point> contour{start.Position};
    if (chain.GetSides().empty()) return contour;

    // Nothing lies to the left of the start, so a walk that comes from there is outside.
    const Vertex outside{start.Cell - GridVector{1, 0}, start.Position};
    const Step first(chain, {{&outside, &start}, {0, 1}});
    for (Step step(chain, first.GetLeaving()); !step.Repeats(first);
         step = Step(chain, step.GetLeaving())) {
        contour.push_back(step.GetPosition());
    }
    return contour;
}

std::size_t IndexOfMinX(const std::vector<double>& xs) {
    return static_cast<std::size_t>(std::ranges::min_element(xs) - xs.begin());
}

bool AllFinite(const std::vector<double>& values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

}  // namespace

bool DrwPolygonAdapter::OuterContour(const std::vector<double>& xs, const std::vector<double>& ys,
                                     std::vector<double>& outXs, std::vector<double>& outYs) {
    if (xs.size() < 2 || xs.size() != ys.size()) return false;
    if (!AllFinite(xs) || !AllFinite(ys)) {
        outXs = xs;
        outYs = ys;
        return true;
    }
    const std::vector<Vertex> vertices = SnapToGrid(xs, ys);
    const std::vector<Point> contour = Walk(vertices, vertices[IndexOfMinX(xs)]);
    outXs.clear();
    outYs.clear();
    for (const Point& point : contour) {
        outXs.push_back(point.X);
        outYs.push_back(point.Y);
    }
    return true;
}

}  // namespace MIRT_image_impl
