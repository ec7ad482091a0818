/*
 * Tests the outer contour that DrwPolygonAdapter traces around a closed chain of vertices, which
 * may cross, touch or overlap itself. Chains are flat lists of alternating x and y; ContourOf
 * splits them for the adapter and joins the result again, and AreaOf measures it. Small figures
 * are checked vertex by vertex, larger sets by area, and the last case checks that the walk ends
 * on extreme numbers.
 */
#include <doctest.h>

#include <cmath>
#include <random>

#include "tests/measured_chains.h"
#include "visual_object/figures/outer_contour.h"

using MIRT_image_impl::DrwPolygonAdapter;

namespace {

/// x and y of each point.
using Coordinates = std::vector<double>;

/// The contour of the chain after every coordinate was zoomed and shifted.
Coordinates ContourOf(const Coordinates& chain, double zoom = 1, double shift = 0) {
    Coordinates xs;
    Coordinates ys;
    for (std::size_t i = 0; i < chain.size(); ++i)
        (i % 2 ? ys : xs).push_back(chain[i] * zoom + shift);
    // Filled beforehand, so that a contour appended to old contents instead of replacing them
    // would show.
    Coordinates outXs{-1};
    Coordinates outYs{-1};
    REQUIRE(DrwPolygonAdapter::OuterContour(xs, ys, outXs, outYs));
    Coordinates contour;
    for (std::size_t i = 0; i < outXs.size(); ++i)
        contour.insert(contour.end(), {outXs[i], outYs[i]});
    return contour;
}

/// Positive for a contour that runs clockwise on the screen.
double AreaOf(const Coordinates& contour) {
    // Sums the cross product of each side, the last one leading back to the first vertex. The
    // square 0,0 10,0 10,10 0,10 gives 0 + 100 + 100 + 0, halved to 100.
    double sum = 0;
    for (std::size_t i = 0; i < contour.size(); i += 2) {
        const std::size_t next = (i + 2) % contour.size();
        sum += contour[i] * contour[next + 1] - contour[next] * contour[i + 1];
    }
    return sum / 2;
}

}  // namespace

TEST_CASE("a contour starts at the first leftmost vertex and runs clockwise") {
    const Coordinates square{0, 0, 10, 0, 10, 10, 0, 10};
    CHECK(ContourOf(square) == square);
    CHECK(ContourOf({0, 0, 0, 10, 10, 10, 10, 0}) == square);
    // Both 0,10 and 0,0 are leftmost; the chain reaches 0,10 first, so the contour starts there.
    CHECK(ContourOf({10, 10, 0, 10, 0, 0, 10, 0}) == Coordinates{0, 10, 0, 0, 10, 0, 10, 10});
    CHECK(ContourOf({0, 0, 10, 10, 10, 0, 0, 10}) ==
          Coordinates{0, 0, 5, 5, 10, 0, 10, 10, 5, 5, 0, 10});
    CHECK(ContourOf({0, 0, 10, 0}) == Coordinates{0, 0, 10, 0});
    CHECK(ContourOf({3, 4, 3, 4}) == Coordinates{3, 4});

    Coordinates untouched{7};
    CHECK(!DrwPolygonAdapter::OuterContour({1}, {1}, untouched, untouched));
    CHECK(!DrwPolygonAdapter::OuterContour({1, 2, 3}, {1, 2}, untouched, untouched));
    CHECK(untouched == Coordinates{7});
}

TEST_CASE("chains that cross, touch and overlap themselves have their true area") {
    for (const MeasuredChain& chain : MeasuredChains) {
        CHECK(AreaOf(ContourOf(chain.Coordinates)) == doctest::Approx(chain.Area).epsilon(1e-9));
    }
}

TEST_CASE("the area does not depend on the zoom, the place or the order of the vertices") {
    // On so coarse a grid nearly every chain touches itself somewhere.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        Coordinates chain(2 * (3 + random() % 10));
        for (double& coordinate : chain) coordinate = static_cast<double>(random() % 7 * 20);
        const double area = AreaOf(ContourOf(chain));
        const double zoom = 1.1 + round * 0.001;
        // Reversing the flat list also swaps x and y: 1,2 3,4 becomes 4,3 2,1. The figure is
        // mirrored, yet its area stays positive, since the contour runs clockwise whatever the
        // order of the chain.
        const Coordinates mirrored(chain.rbegin(), chain.rend());
        CAPTURE(round);
        CHECK(AreaOf(ContourOf(mirrored, zoom, 0.3)) ==
              doctest::Approx(area * zoom * zoom).epsilon(1e-6));
    }
}

TEST_CASE("the walk ends on coordinates that are huge or not finite") {
    for (const double wild : {1.7e308, 5e-324, HUGE_VAL, std::nan("")}) {
        // With 1.7e308, the difference between wild and -wild overflows to infinity. What counts
        // is that the call returns, with at least one vertex.
        CHECK(ContourOf({0, 0, wild, wild, wild, 0, -wild, wild}).size() >= 2);
    }
}
