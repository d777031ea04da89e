#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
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

// The slerp written out in full.
Quaternion ReferenceSlerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = Quaternion::Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f)
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}.Normalized();
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

// Far and near ends on both sides, signed zeros (a dot product of -0 turns nothing round),
// NaN and infinite parts, unnormalised ends and times outside [0, 1].
TEST(MathTest, SlerpGivesTheWrittenOutArithmeticsBits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Quaternion a, b;
        float t;
    };
    const Quaternion turned = Quaternion::Euler(10, 70, -5);
    const Quaternion back = {-turned.x, -turned.y, -turned.z, -turned.w};
    const Quaternion wide = Quaternion::Euler(0, 160, 0);
    const std::vector<Case> cases = {
        {Quaternion::Identity(), turned, 0.3f},
        {Quaternion::Identity(), back, 0.3f},
        {turned, wide, 0.8f},
        {turned, {-wide.x, -wide.y, -wide.z, -wide.w}, 0.8f},
        {Quaternion::Identity(), {0, 1, 0, 0}, 0.5f},
        {Quaternion::Identity(), {0, -1, 0, -0.0f}, 0.5f},
        {{-0.0f, 1, 1, 1}, {0, -0.0f, -0.0f, -0.0f}, 0.5f},
        {{0, 0, 0, 1}, {-0.0f, 0.6f, 0, -0.8f}, 0.0f},
        {{0, 0, 0, 1}, {-0.0f, 0.6f, 0, -0.8f}, 1.0f},
        {{0, 0, 0, 3}, {0, 2, 0, -1}, 0.25f},
        {turned, back, 2.0f},
        {turned, wide, -0.5f},
        {turned, wide, nan},
        {{nan, 0, 0, 1}, turned, 0.5f},
        {{0, 0, 0, -1}, {0, inf, 0, 1}, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bits(Quaternion::Slerp(c.a, c.b, c.t)), Bits(ReferenceSlerp(c.a, c.b, c.t)))
            << c.a.x << "," << c.a.y << "," << c.a.z << "," << c.a.w << " to " << c.b.x << "," << c.b.y << ","
            << c.b.z << "," << c.b.w << " at " << c.t;
    }
}

} // namespace
