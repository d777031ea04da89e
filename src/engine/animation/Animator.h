#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// The animation state machine of an object, driven by controller data. Each frame it advances
// every layer's state by the (scaled or unscaled) frame time times its speed, fires the clip
// events crossed, and takes the exit-time and parameter transitions. A state change (play,
// cross-fade, transition) takes effect at once: the layer's current state is the new one, the
// old one fades out over the cross-fade time, the old state's behaviours are told of the leave,
// then the new one's of the enter.
class Animator : public Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    static int32_t StringToHash(std::string_view text) { return AnimatorController::StringToHash(text); }

    // The controller in use; setting one (a copy is taken) starts every layer in its default
    // state with the default weights, parameters and speed 1.
    const AnimatorController* runtimeAnimatorController() const { return m_controller.get(); }
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    // Loads the controller at the resource path; false (and a log line) when it cannot.
    bool LoadController(std::string_view path);

    // Plays a state by name, full path or hash on a layer (-1: the first layer that has it) from
    // a normalised time; the default keeps a state already playing where it is and starts any
    // other from 0. False (and a log line) when no such state exists.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    bool Play(int32_t stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Cross-fades into a state over a fixed time in seconds, starting it at a time offset in seconds.
    bool CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float fixedTimeOffset = 0);
    bool CrossFadeInFixedTime(int32_t stateHash, float seconds, int layer = -1, float fixedTimeOffset = 0);
    bool HasState(int layer, int32_t stateHash) const;

    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    AnimatorUpdateMode updateMode() const { return m_updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { m_updateMode = mode; }

    int layerCount() const { return static_cast<int>(m_layers.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state fading out during a cross-fade (empty otherwise).
    AnimatorStateInfo GetPreviousAnimatorStateInfo(int layer) const;
    std::string_view GetCurrentStateName(int layer) const;
    bool IsInTransition(int layer) const;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Binds again to the object's (changed) model: every layer back to its default state at 0,
    // default weights, parameters and speed 1; no enter or leave is told for this.
    void Rebind();
    int rebindCount() const { return m_rebindCount; }

    // Advances by seconds of animation time as one frame would (tests and benchmarks).
    void Advance(float deltaSeconds);

    // The behaviours of a type on every state of every layer.
    template <class T> std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (const auto& layer : m_layers)
            for (const auto& list : layer.behaviours)
                for (const auto& b : list)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

protected:
    void Update() override;

private:
    struct StateTime {
        int state = -1;
        float time = 0; // normalised
    };
    struct LayerState {
        float weight = 0;
        StateTime current;
        StateTime previous; // fading out
        float fadeElapsed = 0;
        float fadeDuration = 0;
        bool entered = false; // the current state's enter was told
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours; // per state
    };

    void ResetLayers();
    int FindLayerFor(int32_t hash, int layer, int& state) const;
    int FindLayerFor(std::string_view name, int layer, int& state) const;
    bool SwitchTo(int layer, int state, float normalizedTime, float fadeSeconds);
    void AdvanceLayer(int layer, float dt);
    void FireEvents(int layer, const AnimatorStateData& state, float from, float to);
    bool ConditionsHold(const AnimatorTransitionData& t) const;
    void ConsumeTriggers(const AnimatorTransitionData& t);
    void TellEnter(int layer);
    void TellExit(int layer, const StateTime& st);
    AnimatorStateInfo InfoOf(int layer, const StateTime& st) const;
    float NormalisedStep(const AnimatorStateData& s, float dt) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<LayerState> m_layers;
    std::vector<float> m_parameters;
    float m_speed = 1;
    AnimatorUpdateMode m_updateMode = AnimatorUpdateMode::Normal;
    int m_rebindCount = 0;
    uint64_t m_generation = 0; // changes when the controller or the layers are reset
};

} // namespace engine
