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
            << c.a.x << "," << c.a.y << "," << c.a.z << "," << c.a.w << " to " << c.b.x << "," << c.b.y << "," << c.b.z
            << "," << c.b.w << " at " << c.t;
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
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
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
            << c.a.x << "," << c.a.y << "," << c.a.z << "," << c.a.w << " to " << c.b.x << "," << c.b.y << "," << c.b.z
            << "," << c.b.w << " at " << c.t;
    }
}

// The linear blend written out in full.
Quaternion ReferenceLerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (Quaternion::Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
}

// Quaternion::Normalized written out in full, one division a part.
Quaternion ReferenceNormalized(Quaternion q) {
    const float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (m < kEpsilon) return Quaternion::Identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

// The rotations worked in the lanes of one register: signed zeros, lengths about the one below
// which the identity stands in, lengths whose squares overflow or vanish, and NaN and infinite
// parts.
const std::vector<Quaternion>& AwkwardRotations() {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    static const std::vector<Quaternion> rotations = {
        {0, 0, 0, 1},         {-0.0f, -0.0f, -0.0f, -1},
        {0, 0, 0, 0},         {-0.0f, 0, -0.0f, 0},
        {1e-6f, 0, 0, 0},     {0, 0, 0, kEpsilon},
        {0, 0, 0, -kEpsilon}, {0, 0, 0, 1.0001f * kEpsilon},
        {tiny, tiny, 0, 0},   {1e20f, 0, 0, 1},
        {3e19f, 3e19f, 0, 0}, {0.1f, -0.2f, 0.3f, -0.9f},
        {1, 2, 3, 4},         {nan, 0, 0, 1},
        {0, 0, -nan, 0},      {inf, 0, 0, 1},
        {0, -inf, 0, 0},      {inf, inf, 0, 0},
        {nan, inf, -0.0f, 1},
    };
    return rotations;
}

TEST(MathTest, NormalisationGivesTheWrittenOutArithmeticsBits) {
    for (const Quaternion& q : AwkwardRotations())
        EXPECT_EQ(Bits(q.Normalized()), Bits(ReferenceNormalized(q))) << q.x << "," << q.y << "," << q.z << "," << q.w;
}

// The bits, but any NaN as one: where two NaNs meet in a sum or a product, which one comes out is
// the compiler's choice of operand order, in the written-out arithmetic as much as in any other.
std::array<uint32_t, 4> BitsUpToNaN(const Quaternion& q) {
    std::array<uint32_t, 4> out = Bits(q);
    for (uint32_t& lane : out)
        if ((lane & 0x7fffffffu) > 0x7f800000u) lane = 0x7fc00000u;
    return out;
}

// Every pair of the awkward rotations, at times inside, on and outside [0, 1] and NaN.
TEST(MathTest, LerpAndSlerpOfAwkwardEndsGiveTheWrittenOutArithmeticsBits) {
    const float times[] = {0.0f, 0.3f, 1.0f, -2.0f, 5.0f, std::numeric_limits<float>::quiet_NaN()};
    for (const Quaternion& a : AwkwardRotations())
        for (const Quaternion& b : AwkwardRotations())
            for (float t : times) {
                EXPECT_EQ(BitsUpToNaN(Quaternion::Lerp(a, b, t)), BitsUpToNaN(ReferenceLerp(a, b, t)))
                    << a.x << "," << a.y << "," << a.z << "," << a.w << " to " << b.x << "," << b.y << "," << b.z << ","
                    << b.w << " at " << t;
                EXPECT_EQ(BitsUpToNaN(Quaternion::Slerp(a, b, t)), BitsUpToNaN(ReferenceSlerp(a, b, t)))
                    << a.x << "," << a.y << "," << a.z << "," << a.w << " to " << b.x << "," << b.y << "," << b.z << ","
                    << b.w << " at " << t;
            }
}

// LookRotation written out in full, one division a part.
Quaternion ReferenceLookRotation(Vector3 forward, Vector3 up) {
    const float fm = std::sqrt(forward.x * forward.x + forward.y * forward.y + forward.z * forward.z);
    const Vector3 f = fm > kEpsilon ? Vector3{forward.x / fm, forward.y / fm, forward.z / fm} : Vector3{};
    if (f.x * f.x + f.y * f.y + f.z * f.z < kEpsilon) return Quaternion::Identity();
    Vector3 r = {up.y * f.z - up.z * f.y, up.z * f.x - up.x * f.z, up.x * f.y - up.y * f.x};
    if (r.x * r.x + r.y * r.y + r.z * r.z < 1e-12f) return Quaternion::FromToRotation({0, 0, 1}, f);
    const float rm = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    r = rm > kEpsilon ? Vector3{r.x / rm, r.y / rm, r.z / rm} : Vector3{};
    const Vector3 u = {f.y * r.z - f.z * r.y, f.z * r.x - f.x * r.z, f.x * r.y - f.y * r.x};
    const float trace = r.x + u.y + f.z;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return ReferenceNormalized(q);
}

// Every way through: the matrix's trace positive, or its largest diagonal part the first, second
// or third; a forward too short to turn to, one along the up direction, unnormalised and tilted
// ups, signed zeros, and NaN and infinite parts (any NaN counted as one, as above).
TEST(MathTest, LookRotationGivesTheWrittenOutArithmeticsBits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Vector3> forwards = {
        {0, 0, 1},
        {0, 0, -1},
        {1, 0, 0},
        {-1, 0, 0},
        {1, 0, 1},
        {-3, 0, -0.5f},
        {0.2f, 0, -5},
        {-0.0f, 0, -1},
        {0.7f, -0.7f, 0},
        {0, 1, 0},
        {0, -2, 0},
        {0.3f, 0.9f, -0.2f},
        {-0.9f, 0.1f, -0.3f},
        {1e-6f, 0, 0},
        {0, 0, 0},
        {1e20f, 0, 1},
        {nan, 0, 1},
        {inf, 0, 1},
        {0, 0, -inf},
    };
    const std::vector<Vector3> ups = {{0, 1, 0},        {0, 3, 0}, {0.1f, 1, -0.2f}, {0, -1, 0},
                                      {0.2f, -1, 0.3f}, {1, 0, 0}, {0, 0, -1},       {-0.0f, 1, -0.0f}};
    for (const Vector3& f : forwards)
        for (const Vector3& up : ups)
            EXPECT_EQ(BitsUpToNaN(Quaternion::LookRotation(f, up)), BitsUpToNaN(ReferenceLookRotation(f, up)))
                << f.x << "," << f.y << "," << f.z << " up " << up.x << "," << up.y << "," << up.z;
}

} // namespace
