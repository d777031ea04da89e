/*
 * Turns a progress value into an eased one with closed formulas that keep no state. Apply picks a
 * curve by its enumeration value: the polynomial curves up to OUT_QUINT are written out in its
 * switch, and the rest go to the named methods with fixed parameters. Callers that want another
 * strength, amplitude or period call those methods directly.
 */
#include "foundation/tweens_and_curves/Easing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// kBack times 1.525, the same factor InOutBack applies to a strength given by the caller.
constexpr float kInOutBack = 2.5949094f;
} // namespace

float Easing::Apply(float v, Function function) {
    // The OUT curves are the IN curves mirrored, 1 - f(1 - v): OUT_QUAD at 0.25 gives 1 - 0.75 *
    // 0.75 = 0.4375.
    const float u = 1.0f - v;
    switch (function) {
    case Function::LINEAR: return v;
    case Function::SMOOTHSTEP: return v * v * (3.0f - 2.0f * v);
    case Function::IN_QUAD: return v * v;
    case Function::OUT_QUAD: return 1.0f - u * u;
    case Function::IN_CUBIC: return v * v * v;
    case Function::OUT_CUBIC: return 1.0f - u * u * u;
    case Function::IN_QUART: return v * v * v * v;
    case Function::OUT_QUART: return 1.0f - u * u * u * u;
    case Function::IN_QUINT: return v * v * v * v * v;
    case Function::OUT_QUINT: return 1.0f - u * u * u * u * u;
    case Function::SIN: return Sin(v);
    case Function::INV_SIN: return InvSin(v);
    case Function::WEIGHTED_AVERAGE: return WeightedAverage(v, 2);
    case Function::OVERSHOOT: return Overshoot(v, 1.0f);
    case Function::OUT_BACK: return OutBack(v, 0.0f);
    case Function::OUT_BOUNCE: return OutBounce(v);
    case Function::IN_BACK: return InBack(v, 0.0f);
    case Function::IN_OUT_BACK: return InOutBack(v, 0.0f);
    case Function::OUT_ELASTIC: return OutElastic(v, 1.0f, 0.3f);
    case Function::IN_EXPO: return InExpo(v);
    case Function::OUT_EXPO: return OutExpo(v);
    }
    return 0.0f;
}

float Easing::Smoothstep(float v, int iterations) {
    iterations = std::clamp(iterations, 1, 5);
    // Each pass eases the result of the one before, which steepens the middle: 0.25 becomes
    // 0.15625 after one pass and about 0.066 after two.
    for (int i = 0; i < iterations; ++i) v = v * v * (3.0f - 2.0f * v);
    return v;
}

float Easing::InQuad(float v) { return v * v; }
float Easing::OutQuad(float v) {
    const float u = 1.0f - v;
    return 1.0f - u * u;
}
float Easing::InCubic(float v) { return v * v * v; }
float Easing::OutCubic(float v) {
    const float u = 1.0f - v;
    return 1.0f - u * u * u;
}
float Easing::InQuart(float v) { return v * v * v * v; }
float Easing::OutQuart(float v) {
    const float u = 1.0f - v;
    return 1.0f - u * u * u * u;
}
float Easing::InQuint(float v) { return v * v * v * v * v; }
float Easing::OutQuint(float v) {
    const float u = 1.0f - v;
    return 1.0f - u * u * u * u * u;
}
float Easing::Sin(float v) { return std::sin(v * kPi * 0.5f); }
float Easing::InvSin(float v) { return 1.0f - std::sin(v * kPi * 0.5f); }

float Easing::WeightedAverage(float v, int factor) {
    const int f = std::clamp(factor, 2, 5);
    return (static_cast<float>(f - 1) * v + 1.0f) / static_cast<float>(f);
}

float Easing::Overshoot(float v, float factor) {
    const float f = std::clamp(factor, 0.01f, std::numeric_limits<float>::max());
    return v * v * (f + 1.0f) - v * v * v * f;
}

float Easing::OutBack(float v, float factor) {
    // A factor of 1 or less selects the default strength, which is why Apply can pass 0.
    const float s = factor <= 1.0f ? kBack : factor;
    const float w = v - 1.0f;
    return w * w * (s + w * (s + 1.0f)) + 1.0f;
}

float Easing::InBack(float v, float factor) {
    const float s = factor <= 1.0f ? kBack : factor;
    // Negative while v is below s / (s + 1), about 0.63 with the default, so the motion first
    // backs away from its start.
    return v * v * ((s + 1.0f) * v - s);
}

float Easing::InOutBack(float v, float factor) {
    const float s = factor <= 1.0f ? kInOutBack : factor * 1.525f;
    const float t = 2.0f * v;
    // Both halves give 0.5 at v = 0.5, so the switch between them leaves no jump.
    if (t < 1.0f) return 0.5f * t * t * ((s + 1.0f) * t - s);
    const float w = t - 2.0f;
    return 0.5f * (w * w * (s + w * (s + 1.0f)) + 2.0f);
}

// Four arcs of one parabola. The borders lie at 4/11, 8/11 and 10/11, where neighbouring arcs meet
// at 1; the later arcs dip to 0.75, 0.9375 and 0.984375.
float Easing::OutBounce(float v) {
    constexpr float k = 7.5625f;
    if (v < 0.36363637f) return k * v * v;
    if (v < 0.72727275f) {
        const float w = v - 0.54545456f;
        return k * w * w + 0.75f;
    }
    if (v < 0.90909094f) {
        const float w = v - 0.8181818f;
        return k * w * w + 0.9375f;
    }
    const float w = v - 0.95454544f;
    return k * w * w + 0.984375f;
}

float Easing::OutElastic(float v, float amplitude, float period) {
    // The ends are returned exactly, since at v = 1 the decaying wave would still have an
    // amplitude of a / 1024.
    if (v == 0.0f) return 0.0f;
    if (v == 1.0f) return 1.0f;
    const float p = period == 0.0f ? 0.3f : period;
    float a, s;
    // asin(1 / a) needs a of at least 1. The shift s makes the wave start at 0; for a = 1 it
    // equals p / 4.
    if (amplitude < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        a = amplitude;
        s = p / (2.0f * kPi) * std::asin(1.0f / a);
    }
    return a * std::pow(2.0f, -10.0f * v) * std::sin((v - s) * (2.0f * kPi) / p) + 1.0f;
}

// Without the special case, v = 0 would give 2^-10, about 0.001, instead of 0.
float Easing::InExpo(float v) { return v == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (v - 1.0f)); }
float Easing::OutExpo(float v) { return v == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * v); }
