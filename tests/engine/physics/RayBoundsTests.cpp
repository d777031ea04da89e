// The ray's quick bounds test, all axes at once, against the same test made an axis at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/physics/RayBoundsTest.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// A direction part whose inverse overflows to infinity.
constexpr float kTiny = 1e-39f;

bool SameBits(const Bounds& a, const Bounds& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct RayCase {
    Vector3 origin, direction;
    float distance;
};

std::vector<RayCase> Rays() {
    std::vector<RayCase> rays = {
        {{0, 1, 0}, {1, 0, 0}, 6},
        {{0, 1, 0}, {-0.6f, 0, 0.8f}, 6},
        {{0, 1, 0}, {-0.0f, 0, -1}, 6},       // a negative zero part
        {{0, 1, 0}, {0.0f, -0.0f, 1}, kInf},  // endless
        {{2, 0.5f, -3}, {0.577f, 0.577f, -0.577f}, 10},
        {{2, 0.5f, -3}, {kTiny, 0, 1}, 5},     // an infinite inverse
        {{2, 0.5f, -3}, {-kTiny, -kTiny, 1}, kInf},
        {{-0.0f, 0, 0}, {1, 0, 0}, 0},         // no length at all
        {{1e6f, 2, -1e6f}, {0.6f, 0, 0.8f}, 100},
        {{0, 0, 0}, {0, -1, 0}, 3},
    };
    return rays;
}

std::vector<Bounds> BoundsCases() {
    std::vector<Bounds> cases = {
        {{1, 0, -1}, {2, 2, 1}},
        {{-1, 0, -1}, {1, 2, 1}},              // around the origin
        {{-0.5f, -0.0f, 2}, {0.5f, 0.0f, 3}},  // flat, with signed zeros
        {{0, 0, 0}, {0, 0, 0}},                // a point, at the origin of some rays
        {{-0.0f, 1, -0.0f}, {0.0f, 1, 0.0f}},
        {{2, 0.5f, -3}, {2, 0.5f, -3}},        // a point at another ray's origin: 0 times infinity
        {{-kInf, -1, -kInf}, {kInf, 0, kInf}}, // a ground plane
        {{-kInf, 0, 1}, {kInf, 2, 1.5f}},
        {{kNaN, 0, 0}, {1, 1, 1}},
        {{0, kNaN, 0}, {1, 1, kNaN}},
        {{4, 0, 4}, {5, 3, 5}},
        {{-6, 0, 5}, {-5, 3, 7}},
        {{1e6f, 0, -1e6f}, {1e6f + 64, 4, -1e6f + 64}},
        {{2, 0, -3}, {2, 1, -3}},
    };
    return cases;
}

TEST(RayBoundsTest, PassesAsTheAxisByAxisTestOverRaysBoundsAndLimits) {
    // Keys whose bits as a float would be a subnormal, a NaN or an infinity: the test reads past
    // the bounds and must not let them count.
    const uint32_t keys[] = {0u, 1u, 0x7fc00000u, 0x7f800000u, 0x80000005u};
    const float limits[] = {0.0f, -0.0f, 0.5f, 3.0f, 6.0f, kInf};
    for (const RayCase& ray : Rays()) {
        const RayBoundsTest quick(ray.origin, ray.direction, ray.distance);
        EXPECT_TRUE(SameBits(quick.box(), RayBoundsTest::BoxInTurn(ray.origin, ray.direction, ray.distance)));
        for (const Bounds& b : BoundsCases())
            for (const uint32_t key : keys)
                for (const float limit : limits) {
                    const SpatialHash::Entry e{b, key, 0};
                    EXPECT_EQ(quick.Passes(e, limit),
                              RayBoundsTest::PassesInTurn(ray.origin, ray.direction, ray.distance, b, limit))
                        << "ray (" << ray.origin.x << "," << ray.origin.y << "," << ray.origin.z << ") dir ("
                        << ray.direction.x << "," << ray.direction.y << "," << ray.direction.z << ") bounds ("
                        << b.min.x << "," << b.min.y << "," << b.min.z << ")-(" << b.max.x << "," << b.max.y << ","
                        << b.max.z << ") limit " << limit;
                }
    }
}

TEST(RayBoundsTest, PassesAsTheAxisByAxisTestOnBoundsMadeOfTheRaysOwnEdges) {
    // Bounds whose sides sit exactly on a ray's origin, its padded box or just beside them, where
    // the entry and exit distances tie, vanish or come out as NaN.
    const float values[] = {-kInf, -1.0f, -0.0f, 0.0f, 1e-4f, 0.5f, 1.0f, 6.0f, kInf, kNaN};
    const RayCase rays[] = {{{0, 1, 0}, {1, 0, 0}, 6}, {{0, 0.5f, 0}, {0.6f, -kTiny, -0.8f}, 6}, {{1, 0, 0.5f}, {0, 1, 0}, kInf}};
    for (const RayCase& ray : rays) {
        const RayBoundsTest quick(ray.origin, ray.direction, ray.distance);
        for (const float lo : values)
            for (const float hi : values)
                for (int axis = 0; axis < 3; ++axis) {
                    Bounds b{{-1, 0, -1}, {1, 2, 1}};
                    float* mins = &b.min.x;
                    float* maxs = &b.max.x;
                    mins[axis] = lo;
                    maxs[axis] = hi;
                    const SpatialHash::Entry e{b, 3u, 0};
                    for (const float limit : {0.0f, 1.0f, 6.0f})
                        EXPECT_EQ(quick.Passes(e, limit),
                                  RayBoundsTest::PassesInTurn(ray.origin, ray.direction, ray.distance, b, limit))
                            << "axis " << axis << " lo " << lo << " hi " << hi << " limit " << limit;
                }
    }
}

} // namespace
