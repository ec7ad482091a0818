#pragma once

#include <vector>

namespace MIRT_image_impl {

class DrwPolygonAdapter {
public:
    /// Traces once around the outside of the closed chain (xs[i], ys[i]), which may cross, touch
    /// and overlap itself: from the first of its leftmost vertices, clockwise on the screen. A
    /// vertex or a crossing is listed each time that the boundary passes it, but the start is not
    /// repeated at the end. A chain with a coordinate that is not finite comes back as it is.
    ///
    /// False, with the outputs untouched, for fewer than two vertices or sequences of unlike
    /// length.
    static bool OuterContour(const std::vector<double>& xs, const std::vector<double>& ys,
                             std::vector<double>& outXs, std::vector<double>& outYs);
};

}  // namespace MIRT_image_impl
