/*
 * Checks RadialFillFan by the area its fan covers and by sample points, not by exact vertices.
 * Both helpers read the result as triangles that share the first point, so either winding passes.
 * Coordinates lie in a unit square centred on (0.5, 0.5), with y pointing up.
 */
#include "engine/render/radial_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Sums the absolute cross products, twice each triangle's area, and halves the total at the end.
// Overlapping triangles would count double, and fewer than three points give 0.
float FanArea(const std::vector<Vec2>& fan) {
    float twice = 0;
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 a = fan[i] - fan[0];
        const Vec2 b = fan[i + 1] - fan[0];
        twice += std::abs(a.x * b.y - a.y * b.x);
    }
    return twice / 2;
}

bool FanCovers(const std::vector<Vec2>& fan, Vec2 point) {
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
        const auto side = [](Vec2 p, Vec2 q, Vec2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        // The point is inside when it lies on the same side of all three edges. Zero fits both
        // signs, so a point on an edge counts as covered.
        const float d1 = side(a, b, point), d2 = side(b, c, point), d3 = side(c, a, point);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

TEST(RadialFillTest, SweepsFromTheOriginInTheGivenDirection) {
    struct Case {
        RadialFill fill;
        float area;
        Vec2 inside;
        Vec2 outside;
    };
    // The 0.3222 case adds up as 0.25 for the first 90 degrees plus 0.5 * 0.5 * tan(30°) / 2 =
    // 0.0722 for the other 30. A full fill leaves no uncovered point in the square, so those cases
    // probe outside it, and 1.7 must act like 1.
    const std::vector<Case> cases = {
        // From the bottom, clockwise (seen on screen) the sweep passes the left first.
        {{0.25f, FillOrigin::Bottom, true}, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        {{0.25f, FillOrigin::Bottom, false}, 0.25f, {0.8f, 0.2f}, {0.2f, 0.2f}},
        {{0.5f, FillOrigin::Right, true}, 0.5f, {0.5f, 0.1f}, {0.5f, 0.9f}},
        {{0.5f, FillOrigin::Left, true}, 0.5f, {0.5f, 0.9f}, {0.5f, 0.1f}},
        {{0.125f, FillOrigin::Top, true}, 0.125f, {0.6f, 0.95f}, {0.4f, 0.95f}},
        // Odd angles keep the swept angle, not the area: 1/3 of a turn from
        // the top counter-clockwise ends below the left edge's middle.
        {{1.0f / 3, FillOrigin::Top, false}, 0.3222f, {0.05f, 0.45f}, {0.95f, 0.5f}},
        {{1.0f, FillOrigin::Left, true}, 1.0f, {0.99f, 0.99f}, {2, 2}},
        {{1.7f, FillOrigin::Left, true}, 1.0f, {0.01f, 0.01f}, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "amount " << c.fill.amount << " origin " << static_cast<int>(c.fill.origin)
                     << " clockwise " << c.fill.clockwise);
        const std::vector<Vec2> fan = RadialFillFan(c.fill);
        EXPECT_NEAR(FanArea(fan), c.area, 1e-3f);
        EXPECT_TRUE(FanCovers(fan, c.inside));
        EXPECT_FALSE(FanCovers(fan, c.outside));
    }
}

// Requires no points at all, since FanArea would also return 0 for a collapsed fan.
TEST(RadialFillTest, NothingShowsAtZeroOrBelow) {
    EXPECT_TRUE(RadialFillFan({0.0f, FillOrigin::Bottom, true}).empty());
    EXPECT_TRUE(RadialFillFan({-0.5f, FillOrigin::Top, false}).empty());
}

}  // namespace
}  // namespace engine
