/*
 * Stores keyframes sorted by time and interpolates between them. The factories and SetKeys build
 * the list, AddKey inserts in place, and Evaluate relies on the order for its binary search. It
 * then picks a step, a weighted Bezier or a plain Hermite cubic for the segment found.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool OutWeighted(const Keyframe& k) {
    return k.weightedMode == WeightedMode::Out || k.weightedMode == WeightedMode::Both;
}
bool InWeighted(const Keyframe& k) {
    return k.weightedMode == WeightedMode::In || k.weightedMode == WeightedMode::Both;
}

// Tangents are slopes per unit of time, so dt scales them to the segment. From value 0 to 1 over
// one unit with flat tangents, a quarter of the way gives h01 = 0.15625, the eased start. The two
// times must differ, as dt is a divisor.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// A cubic Bezier in (time, value) whose inner handles reach the weights' fraction of the
// segment along the tangents; the Bezier parameter for the time is found by bisection, since
// time along the curve is monotonic for weights in 0..1.
float WeightedBezier(const Keyframe& a, const Keyframe& b, float time) {
    const double dt = static_cast<double>(b.time) - a.time;
    // Clamping to 0..1 keeps time monotonic along the curve, which the bisection depends on.
    const double w0 = std::clamp(static_cast<double>(OutWeighted(a) ? a.outWeight : 1.0f / 3.0f), 0.0, 1.0);
    const double w1 = std::clamp(static_cast<double>(InWeighted(b) ? b.inWeight : 1.0f / 3.0f), 0.0, 1.0);
    const double x0 = 0, x1 = w0, x2 = 1 - w1, x3 = 1;
    const double y0 = a.value, y1 = a.value + w0 * dt * a.outTangent, y2 = b.value - w1 * dt * b.inTangent,
                 y3 = b.value;
    auto bez = [](double p0, double p1, double p2, double p3, double u) {
        const double v = 1 - u;
        return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
    };
    const double x = (time - a.time) / dt;
    double lo = 0, hi = 1;
    // Forty halvings shrink the interval to about 1e-12, finer than a float can show.
    for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (bez(x0, x1, x2, x3, mid) < x)
            lo = mid;
        else
            hi = mid;
    }
    return static_cast<float>(bez(y0, y1, y2, y3, 0.5 * (lo + hi)));
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

// Equal times would divide by zero, so they give a single key that holds valueStart everywhere.
// Otherwise the slope goes on the two tangents facing the segment: (0, 0) to (2, 10) has slope 5
// and reads 5 at time 1.
AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    m_keys = std::move(keys);
}

Keyframe AnimationCurve::operator[](int index) const {
    if (index < 0 || index >= length()) return {};
    return m_keys[static_cast<size_t>(index)];
}

// Returns the new key's index: 1.5 added to keys at 0, 1 and 2 gets 2. Unlike SetKeys, it refuses
// a duplicate time.
int AnimationCurve::AddKey(const Keyframe& key) {
    auto it =
        std::lower_bound(m_keys.begin(), m_keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == key.time) return -1;
    it = m_keys.insert(it, key);
    return static_cast<int>(it - m_keys.begin());
}

bool AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return false;
    m_keys.erase(m_keys.begin() + index);
    return true;
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    // NaN fails every comparison, so it would pass both end checks and leave the search below at
    // the end of the keys.
    if (std::isnan(time)) return m_keys.front().value;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The end checks above guarantee a key on both sides. A time that several inner keys share
    // starts from the last of them.
    auto it =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (b.time == a.time) return b.value;
    // Tested before the cubics, where an infinite slope would produce infinities or NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    // Only the two handles facing the segment count: the out side of a and the in side of b.
    if (OutWeighted(a) || InWeighted(b)) return WeightedBezier(a, b, time);
    return Hermite(a, b, time);
}

} // namespace engine
