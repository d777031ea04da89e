#pragma once
#include <vector>

namespace engine {

enum class WeightedMode : int { None = 0, In = 1, Out = 2, Both = 3 };

// One key of a keyframe curve; tangents are slopes (value per unit of time). A weight is the
// reach of its tangent handle as a fraction of the segment's time (1/3 when not weighted).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    WeightedMode weightedMode = WeightedMode::None;
    float inWeight = 1.0f / 3.0f;
    float outWeight = 1.0f / 3.0f;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
    Keyframe(float t, float v, float in, float out, float inW, float outW)
        : time(t),
          value(v),
          inTangent(in),
          outTangent(out),
          weightedMode(WeightedMode::Both),
          inWeight(inW),
          outWeight(outW) {}
    bool operator==(const Keyframe&) const = default;
};

// An authored keyframe curve. Keys are kept in time order; reading them yields a copy and
// writing them replaces every key. Outside its keys the curve holds the end values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    std::vector<Keyframe> keys() const { return m_keys; }
    // Replaces every key (sorted by time, equal times keep their order).
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(m_keys.size()); }
    // Copy of the key at index; a default key when the index is outside the keys.
    Keyframe operator[](int index) const;

    // Places the key in time order; -1 (and nothing added) when a key already has that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // False when the index is outside the keys.
    bool RemoveKey(int index);

    // 0 without keys; the first or last value outside the keys. A segment with an infinite
    // tangent holds its start value (a step).
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> m_keys;
};

} // namespace engine
