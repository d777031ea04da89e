#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A clip event: at a normalised time of its state, call the named method with the text on the
// components of the animator's object.
struct AnimationEventData {
    float normalizedTime = 0;
    std::string functionName;
    std::string stringParameter;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameterData {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0; // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorConditionData {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// A transition out of a state: after its exit time (normalised, when it has one) and while
// every condition holds, cross-fade to the destination over a fixed time in seconds.
struct AnimatorTransitionData {
    std::string destination; // a state name of the same layer
    bool hasExitTime = true;
    float exitTime = 1;
    float duration = 0;
    float offset = 0; // the destination's normalised start time
    std::vector<AnimatorConditionData> conditions;
};

// A state behaviour by type name, with the settings the data gives it (field name to text).
struct AnimatorBehaviourData {
    std::string type;
    std::map<std::string, std::string, std::less<>> fields;
};

struct AnimatorStateData {
    std::string name;
    std::string fullPath; // "<layer name>.<state name>"
    int32_t nameHash = 0;
    int32_t fullPathHash = 0;
    std::string clip; // clip name, empty for a state without one
    float length = 0; // clip length in seconds at speed 1
    float speed = 1;
    bool loop = false;
    std::vector<AnimationEventData> events; // sorted by normalised time
    std::vector<AnimatorBehaviourData> behaviours;
    std::vector<AnimatorTransitionData> transitions;
};

struct AnimatorLayerData {
    std::string name;
    float defaultWeight = 0;
    int defaultState = 0; // index into states
    std::vector<AnimatorStateData> states;
};

// An animator controller: layers of states with their clips, transitions, events and
// behaviours, and the parameters. Plain data, copied where a fresh copy is wanted.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorLayerData> layers;
    std::vector<AnimatorParameterData> parameters;

    // The stable 32-bit hash the animator uses for state names and full paths.
    static int32_t StringToHash(std::string_view text);

    // Reads the JSON form; none with the reason when it is not a usable controller.
    static std::optional<AnimatorController> FromJson(std::string_view json, std::string name,
                                                      std::string* error = nullptr);

    // The state's index in the layer by name, full path or either hash; -1 when absent.
    int FindState(int layer, std::string_view nameOrPath) const;
    int FindState(int layer, int32_t hash) const;
    int FindParameter(std::string_view parameter) const;
};

} // namespace engine
