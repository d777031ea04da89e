// The ray's quick bounds test: the boxes a ray within its distance passes through, and those it
// misses, at its edges: a flat box, an endless ray, a ground plane, no length at all.
#include <gtest/gtest.h>

#include <limits>

#include "engine/physics/RayBoundsTest.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The ray's own length and the limit passed with each question are separate, and the shorter one
// counts: "ahead beyond the limit" has a ray of 6, but its box begins at 2 and the limit is 1. In
// the diagonal case the ray enters z = 2 at distance 2.5, where x is -1.5 and inside the box.
TEST(RayBoundsTest, PassesThroughTheBoxesAlongTheRayWithinTheDistance) {
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float rayDistance;
        Bounds bounds;
        float limit;
        bool passes;
    };
    const Case cases[] = {
        {"ahead", {0, 1, 0}, {1, 0, 0}, 6, {{2, 0, -1}, {3, 2, 1}}, 6, true},
        {"ahead beyond the limit", {0, 1, 0}, {1, 0, 0}, 6, {{2, 0, -1}, {3, 2, 1}}, 1, false},
        {"behind", {0, 1, 0}, {1, 0, 0}, 6, {{-3, 0, -1}, {-2, 2, 1}}, 6, false},
        {"beside", {0, 1, 0}, {1, 0, 0}, 6, {{2, 0, 2}, {3, 2, 3}}, 6, false},
        {"above", {0, 1, 0}, {1, 0, 0}, 6, {{2, 3, -1}, {3, 4, 1}}, 6, false},
        {"around the origin", {0, 1, 0}, {1, 0, 0}, 6, {{-1, 0, -1}, {1, 2, 1}}, 6, true},
        {"diagonal", {0, 1, 0}, {-0.6f, 0, 0.8f}, 6, {{-2, 0, 2}, {-1, 2, 3}}, 6, true},
        {"a flat box in the ray's plane", {0, 1, 0}, {0, 0, 1}, 6, {{-0.5f, 1, 2}, {0.5f, 1, 3}}, 6, true},
        {"endless", {0, 1, 0}, {0, 0, 1}, kInf, {{-1, 0, 1000}, {1, 2, 1001}}, kInf, true},
        {"a ground plane", {0, 1, 0}, {0, -1, 0}, 3, {{-kInf, -1, -kInf}, {kInf, 0, kInf}}, 3, true},
        {"a ground plane out of reach", {0, 5, 0}, {0, -1, 0}, 3, {{-kInf, -1, -kInf}, {kInf, 0, kInf}}, 3, false},
        {"no length", {0, 1, 0}, {1, 0, 0}, 0, {{1, 0, -1}, {2, 2, 1}}, 0, false},
        {"far from the origin",
         {1e6f, 2, -1e6f},
         {0.6f, 0, 0.8f},
         100,
         {{1e6f + 6, 0, -1e6f + 8}, {1e6f + 7, 4, -1e6f + 9}},
         100,
         true},
    };
    for (const Case& c : cases) {
        const RayBoundsTest quick(c.origin, c.direction, c.rayDistance);
        // The entry's other two values are the same in all cases, so the bounds and the limit
        // alone decide.
        EXPECT_EQ(quick.Passes(SpatialHash::Entry{c.bounds, 1u, 0}, c.limit), c.passes) << c.what;
    }
}

// The ray runs from z = 3 to z = -1. The comparisons are strict, so the box must reach past both
// ends and also have some width in x, where the ray has none.
TEST(RayBoundsTest, ItsBoxHoldsTheWholeRayPadded) {
    const RayBoundsTest quick({1, 2, 3}, {0, 0, -1}, 4);
    const Bounds box = quick.box();
    EXPECT_LT(box.min.z, -1.0f);
    EXPECT_GT(box.max.z, 3.0f);
    EXPECT_LT(box.min.x, 1.0f);
    EXPECT_GT(box.max.x, 1.0f);
    const RayBoundsTest endless({0, 0, 0}, {1, 0, 0}, kInf);
    EXPECT_EQ(endless.box().max.x, kInf);
    // An endless ray's box is open ahead only; behind the origin it still ends, with padding.
    EXPECT_LT(endless.box().min.x, 0.0f);
}

} // namespace
