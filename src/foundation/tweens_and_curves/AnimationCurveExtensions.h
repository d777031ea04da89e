#pragma once
#include <optional>
#include <vector>

#include "engine/AnimationCurve.h"

// Measuring, sampling, scaling and key editing over a keyframe curve. Editing operations read
// the keys as a copy, change the copy, then replace all keys of the curve with it. An index
// outside the keys is refused with an error log and leaves the curve unchanged.
class AnimationCurveExtensions {
public:
    using Curve = engine::AnimationCurve;
    using Key = engine::Keyframe;

    // Plus infinity without keys (both of them).
    static float GetLowestKeyframeValue(const Curve& self);
    static float GetHighestKeyframeValue(const Curve& self);
    // Plus infinity without keys.
    static float GetLowestTime(const Curve& self);
    // Minus infinity without keys.
    static float GetHighestTime(const Curve& self);
    static float GetTimeAmplitude(const Curve& self);
    static float GetKeyframeValueAmplitude(const Curve& self);
    // Extremes of steps + 1 samples at 0 and i * span / steps (span = the keys' time range).
    static float GetLowestValue(const Curve& self, int steps);
    static float GetHighestValue(const Curve& self, int steps);
    static float GetValueAmplitude(const Curve& self, int steps);
    // The curve at the fraction relative (clamped to 0..1) of its key time range.
    static float GetValueAt(const Curve& self, float relative);
    // count samples; the first one step after startTime, the last at endTime.
    static std::vector<float> GetValuesInRange(const Curve& self, float startTime, float endTime, int count);
    static std::optional<Key> Front(const Curve& self);
    static std::optional<Key> Back(const Curve& self);
    static int LastIndex(const Curve& self) { return self.length() - 1; }
    // The index of the key whose time is nearest (the first on a tie); -1 without keys.
    static int GetNearestKeyframe(const Curve& self, float time);

    static void ScaleBy(Curve& self, float timeScale, float valueScale);
    static void ScaleTo(Curve& self, float timeAmplitude, float valueAmplitude);
    static void Reverse(Curve& self);
    static bool SetTangents(Curve& self, int index, float inTangent, float outTangent);
    static bool SnapKeyToValue(Curve& self, int key, float value);
    static bool SnapKeyToTime(Curve& self, int key, float time);
    static bool SetValue(Curve& self, int index, float value);
    // Shifts every given key (in the caller's array too) by the time of the curve's last key
    // and adds them after the existing keys. Refused on a curve without keys.
    static bool Append(Curve& self, std::vector<Key>& keys);
    static void ClampValues(Curve& self, float low, float high, bool clampTangents);
    static void RemoveKeys(Curve& self);
};
