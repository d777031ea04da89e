/*
 * Holds the longer quaternion routines: reading angles back, building rotations from directions,
 * and blending. Inputs are expected to be of unit length, and blends are normalized again because
 * mixing changes the length. As q and -q are the same rotation, both blends flip one end when the
 * dot product is negative, which takes the shorter way round.
 */
#include "engine/Math.h"

namespace engine {
namespace {
Quaternion Negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }
// a + (b - a) * t, part by part.
Quaternion Between(Quaternion a, Quaternion b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
} // namespace

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler's z-x-y order.
    auto wrap = [](float deg) {
        // fmod keeps the sign, so -90 is still negative here and becomes 270.
        deg = std::fmod(deg, 360.0f);
        return deg < 0 ? deg + 360.0f : deg;
    };
    float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // From about 89.2 degrees of pitch, turns about y and z can hardly be told apart. The whole
    // turn is given to y, z is set to 0, and asin never sees a value past 1.
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * -kRad2Deg;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
        ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
    }
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() < kEpsilon) return Identity();
    Vector3 r = Vector3::Cross(up, f);
    // With up parallel to forward there is no right axis to derive, so up is ignored.
    if (r.SqrMagnitude() < 1e-12f) return FromToRotation(Vector3::Forward(), f);
    r = r.Normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // The branches keep the divisor s well away from zero by solving first for a large component.
    // Looking along (0, 0, -1) with y up gives m00 = -1, m11 = 1, m22 = -1: the trace is -1, the
    // third branch gets s = 4, and the result is (0, 1, 0, 0), a half turn about y.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized(), b = to.Normalized();
    float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    // Opposite directions have a zero cross product, so any perpendicular axis serves; the second
    // try covers a direction along x.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // Normalizing (cross, 1 + dot) halves the angle without trigonometry: x to y gives (0, 0, 1,
    // 1), which is 90 degrees about z. A zero input gives the identity.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float d = Dot(a, b);
    if (d < 0) {
        b = Negated(b);
        d = -d;
    }
    // Lerp's own test finds the ends no longer opposed.
    if (d > 0.9995f) return Between(a, b, t).Normalized();
    // Nearly equal ends have already returned, so theta is at least about 1.8 degrees and s is not
    // close to zero.
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (Dot(a, b) < 0) b = Negated(b);
    return Between(a, b, t).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Avoids dividing by zero, and lands exactly on the target once Angle reads the gap as 0.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and 30 allowed, t is 1/3; a negative limit is clamped to 0 by Slerp
    // and stays put.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

} // namespace engine
