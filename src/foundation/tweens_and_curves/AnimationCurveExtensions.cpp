/*
 * Measures, samples and edits animation curves through their keys. Measuring functions either scan
 * the keys or evaluate the curve at evenly spaced points, and the scaling, reversing and relative
 * lookup build on those results. Edits copy the keys out, change the copy and hand the whole set
 * back through SetKeys, so the curve is replaced in one step. Functions that need a particular key
 * check its index first and report a bad one with an error line and a false or empty result.
 */
#include "foundation/tweens_and_curves/AnimationCurveExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// The operation name only serves the error line. An empty curve has no valid index, so it fails
// here for every request.
bool IndexOk(const engine::AnimationCurve& curve, int index, const char* operation) {
    if (index >= 0 && index < curve.length()) return true;
    engine::Log::Error(std::string("AnimationCurveExtensions.") + operation + ": key index " + std::to_string(index) +
                       " is outside the " + std::to_string(curve.length()) + " keys");
    return false;
}

// The shared path of the single-key edits: check the index, let edit change one key of a copy,
// then store all keys. On a bad index the curve is left untouched.
template <class Edit> bool EditKey(engine::AnimationCurve& curve, int index, const char* operation, Edit edit) {
    if (!IndexOk(curve, index, operation)) return false;
    auto keys = curve.keys();
    edit(keys[static_cast<size_t>(index)]);
    curve.SetKeys(std::move(keys));
    return true;
}

// Compares the value at time 0 with one sample per step, so 10 steps mean 11 evaluations. A peak
// or dip lying between two samples is missed; more steps narrow the gaps.
float Sampled(const engine::AnimationCurve& self, int steps, bool lowest) {
    const float span = AnimationCurveExtensions::GetHighestTime(self) - AnimationCurveExtensions::GetLowestTime(self);
    float best = self.Evaluate(0);
    for (int i = 1; i <= steps; ++i) {
        const float v = self.Evaluate(static_cast<float>(i) * span / static_cast<float>(steps));
        if (lowest ? v < best : v > best) best = v;
    }
    return best;
}

} // namespace

namespace {
// Runs over the keys from a start value, taking a key's field whenever take(field, running).
template <class Take>
float KeyExtreme(const engine::AnimationCurve& self, float start, float engine::Keyframe::*field, Take take) {
    // An empty curve returns start unchanged: plus infinity for the lowest time and for both value
    // extremes, minus infinity for the highest time.
    float r = start;
    for (const engine::Keyframe& k : self.keys())
        if (take(k.*field, r)) r = k.*field;
    return r;
}
// The lowest values and times, and also the highest value, start from plus infinity.
constexpr auto kLower = [](float key, float r) { return r == kInf || r > key; };
// No key could exceed the starting plus infinity, so that value is read as nothing taken yet. For
// keys 2, 5, 3 the running value goes from infinity to 2, then 5, and stays there.
constexpr auto kHigher = [](float key, float r) { return r == kInf || r < key; };
} // namespace

float AnimationCurveExtensions::GetLowestKeyframeValue(const Curve& self) {
    return KeyExtreme(self, kInf, &Key::value, kLower);
}
float AnimationCurveExtensions::GetHighestKeyframeValue(const Curve& self) {
    return KeyExtreme(self, kInf, &Key::value, kHigher);
}
float AnimationCurveExtensions::GetLowestTime(const Curve& self) { return KeyExtreme(self, kInf, &Key::time, kLower); }
float AnimationCurveExtensions::GetHighestTime(const Curve& self) {
    // Starting from minus infinity, a plain comparison is enough and no marker test is needed.
    return KeyExtreme(self, -kInf, &Key::time, [](float key, float r) { return r < key; });
}

float AnimationCurveExtensions::GetTimeAmplitude(const Curve& self) {
    return GetHighestTime(self) - GetLowestTime(self);
}

float AnimationCurveExtensions::GetKeyframeValueAmplitude(const Curve& self) {
    // A single key gives 0. An empty curve gives NaN, since both extremes are plus infinity.
    return GetHighestKeyframeValue(self) - GetLowestKeyframeValue(self);
}

float AnimationCurveExtensions::GetLowestValue(const Curve& self, int steps) { return Sampled(self, steps, true); }
float AnimationCurveExtensions::GetHighestValue(const Curve& self, int steps) { return Sampled(self, steps, false); }
float AnimationCurveExtensions::GetValueAmplitude(const Curve& self, int steps) {
    return GetHighestValue(self, steps) - GetLowestValue(self, steps);
}

float AnimationCurveExtensions::GetValueAt(const Curve& self, float relative) {
    // Without keys the lowest and highest times are infinite and the interpolation below would
    // have no meaning.
    if (self.length() == 0) return self.Evaluate(0);
    const float lo = GetLowestTime(self), hi = GetHighestTime(self);
    // std::clamp would let a NaN through, so it is mapped to the start of the curve. On keys from
    // 2 to 6, a relative 0.25 evaluates at 2 + 4 * 0.25 = 3.
    const float r = std::isnan(relative) ? 0.0f : std::clamp(relative, 0.0f, 1.0f);
    return self.Evaluate(lo + (hi - lo) * r);
}

std::vector<float> AnimationCurveExtensions::GetValuesInRange(const Curve& self, float startTime, float endTime,
                                                              int count) {
    std::vector<float> out;
    if (count <= 0) return out;
    out.reserve(static_cast<size_t>(count));
    // The start is left out and the end included: from 0 to 1 with a count of 4, the samples lie
    // at 0.25, 0.5, 0.75 and 1.
    const float step = (endTime - startTime) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) out.push_back(self.Evaluate(startTime + step * static_cast<float>(i + 1)));
    return out;
}

std::optional<engine::Keyframe> AnimationCurveExtensions::Front(const Curve& self) {
    if (!IndexOk(self, 0, "Front")) return std::nullopt;
    return self[0];
}

std::optional<engine::Keyframe> AnimationCurveExtensions::Back(const Curve& self) {
    if (!IndexOk(self, LastIndex(self), "Back")) return std::nullopt;
    return self[LastIndex(self)];
}

int AnimationCurveExtensions::GetNearestKeyframe(const Curve& self, float time) {
    int best = -1;
    float bestDistance = kInf;
    const auto keys = self.keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        const float d = std::fabs(keys[i].time - time);
        // The first key is taken whatever its distance, so only an empty curve returns -1. The
        // strict comparison keeps the earlier key on a tie.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void AnimationCurveExtensions::ScaleBy(Curve& self, float timeScale, float valueScale) {
    auto keys = self.keys();
    if (keys.empty()) return;
    // The extremes are taken once, before any key changes. Scaling is about the lowest point,
    // which stays put: times 1 and 3 with a scale of 2 become 1 and 1 + 4 * 1 = 5. Tangents are
    // not adjusted.
    const float lowTime = GetLowestTime(self), timeSpan = GetHighestTime(self) - lowTime;
    const float lowValue = GetLowestKeyframeValue(self), valueSpan = GetHighestKeyframeValue(self) - lowValue;
    // With a span of 0 every key sits at the lowest time (value) already, which scaling about
    // that point leaves where it is.
    for (Key& k : keys) {
        if (timeScale != 1.0f && timeSpan != 0.0f)
            k.time = lowTime + (timeSpan * timeScale) * ((k.time - lowTime) / timeSpan);
        if (valueScale != 1.0f && valueSpan != 0.0f)
            k.value = lowValue + (valueSpan * valueScale) * ((k.value - lowValue) / valueSpan);
    }
    self.SetKeys(std::move(keys));
}

void AnimationCurveExtensions::ScaleTo(Curve& self, float timeAmplitude, float valueAmplitude) {
    const float timeSpan = GetHighestTime(self) - GetLowestTime(self);
    const float valueSpan = GetHighestValue(self, 10) - GetLowestValue(self, 10);
    // A flat dimension cannot be stretched to an amplitude; it is left as it is.
    float timeScale = timeAmplitude / timeSpan, valueScale = valueAmplitude / valueSpan;
    // Dividing by a span of 0 gives infinity or NaN; a scale of 1 makes ScaleBy skip that
    // dimension.
    if (!std::isfinite(timeScale)) timeScale = 1.0f;
    if (!std::isfinite(valueScale)) valueScale = 1.0f;
    ScaleBy(self, timeScale, valueScale);
}

void AnimationCurveExtensions::Reverse(Curve& self) {
    const auto keys = self.keys();
    if (keys.empty()) return;
    const float lowTime = GetLowestTime(self), highTime = GetHighestTime(self);
    std::vector<Key> reversed;
    reversed.reserve(keys.size());
    // Walking backwards keeps the mirrored times ascending: 1, 2, 5 turn into 1, 4, 5, built from
    // the old keys 5, 2 and 1.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        Key k = *it;
        k.time = highTime - (it->time - lowTime);
        // Mirrored in time, the curve leaves a key where it used to arrive, and every slope
        // changes sign; the two tangents therefore swap and are negated.
        k.inTangent = -it->outTangent;
        k.outTangent = -it->inTangent;
        reversed.push_back(k);
    }
    self.SetKeys(std::move(reversed));
}

bool AnimationCurveExtensions::SetTangents(Curve& self, int index, float inTangent, float outTangent) {
    return EditKey(self, index, "SetTangents", [&](Key& k) {
        k.inTangent = inTangent;
        k.outTangent = outTangent;
    });
}

bool AnimationCurveExtensions::SnapKeyToValue(Curve& self, int key, float value) {
    return EditKey(self, key, "SnapKeyToValue", [&](Key& k) { k.value = value; });
}

bool AnimationCurveExtensions::SnapKeyToTime(Curve& self, int key, float time) {
    return EditKey(self, key, "SnapKeyToTime", [&](Key& k) { k.time = time; });
}

bool AnimationCurveExtensions::SetValue(Curve& self, int index, float value) {
    // The same edit as SnapKeyToValue; only the name in the error line differs.
    return EditKey(self, index, "SetValue", [&](Key& k) { k.value = value; });
}

bool AnimationCurveExtensions::Append(Curve& self, std::vector<Key>& keys) {
    if (!IndexOk(self, LastIndex(self), "Append")) return false;
    auto all = self.keys();
    // New times count from the last existing key: with that key at 2, an added 0.5 lands at 2.5.
    // The shift is also written to the caller's vector, so passing it again would shift it twice.
    const float offset = all.back().time;
    for (Key& k : keys) {
        k.time += offset;
        all.push_back(k);
    }
    self.SetKeys(std::move(all));
    return true;
}

void AnimationCurveExtensions::ClampValues(Curve& self, float low, float high, bool clampTangents) {
    // Sampling below uses the unclamped curve, so self stays as it is until the result is
    // complete.
    const auto keys = self.keys();
    Curve clamped;
    bool flattenIn = false;
    for (size_t i = 0; i < keys.size(); ++i) {
        Key k = keys[i];
        if (k.value > high)
            k.value = high;
        else if (k.value < low)
            k.value = low;
        // Set by the previous key when the segment between the two left the range; this key
        // flattens its arriving side to match.
        if (flattenIn) {
            k.inTangent = 0;
            flattenIn = false;
        }
        if (clampTangents && i + 1 < keys.size()) {
            // Three samples lie at one third, two thirds and the end of the segment: keys at 0 and
            // 3 are checked at 1, 2 and 3. A next key outside the range thus flattens the segment
            // as well.
            for (float v : GetValuesInRange(self, keys[i].time, keys[i + 1].time, 3)) {
                if (v > high || v < low) {
                    k.outTangent = 0;
                    flattenIn = true;
                    break;
                }
            }
        }
        clamped.AddKey(k);
    }
    self.SetKeys(clamped.keys());
}

void AnimationCurveExtensions::RemoveKeys(Curve& self) {
    // The count is taken up front because length() shrinks with each removal; index 0 always names
    // the next remaining key.
    const int n = self.length();
    for (int i = 0; i < n; ++i) self.RemoveKey(0);
}
