#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/Math.h"

using namespace engine;

namespace {

std::array<uint32_t, 4> Bits(const Quaternion& q) {
    std::array<uint32_t, 4> out;
    std::memcpy(out.data(), &q, sizeof(q));
    return out;
}

// Ends close enough to blend linearly come out bit for bit as the linear blend gives them,
// opposed signs, signed zeros, unnormalised ends and times outside [0, 1] included.
TEST(MathTest, SlerpOfCloseEndsIsTheLinearBlend) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Quaternion a, b;
        float t;
    };
    const Quaternion turned = Quaternion::Euler(0, 1, 0);
    const std::vector<Case> cases = {
        {Quaternion::Identity(), Quaternion::Identity(), 0.3f},
        {Quaternion::Identity(), turned, 0.5f},
        {turned, Quaternion::Identity(), 1.5f},
        {Quaternion::Identity(), {-0.0f, -0.0f, -0.0f, -1}, 0.25f},
        {{-0.0f, 0, 0, 1}, {0, -0.0f, 0, 1}, 0.0f},
        {turned, {-turned.x, -turned.y, -turned.z, -turned.w}, 0.7f},
        {{0, 0, 0, 2}, {0, 0.01f, 0, 2}, 0.4f},
        {Quaternion::Identity(), turned, -1.0f},
        {Quaternion::Identity(), turned, nan},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(Quaternion::Slerp(c.a, c.b, c.t)), Bits(Quaternion::Lerp(c.a, c.b, c.t)))
            << c.a.x << "," << c.a.y << "," << c.a.z << "," << c.a.w << " to " << c.b.x << "," << c.b.y << ","
            << c.b.z << "," << c.b.w << " at " << c.t;
    }
}

} // namespace
