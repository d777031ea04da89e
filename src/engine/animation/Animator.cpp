/*
 * Runs each layer of a controller as its own state machine, with one set of float parameters
 * shared by the layers. Update picks the frame time and hands it to Advance, which steps the
 * layers in index order; a step moves the normalised time, fires clip events and then takes at
 * most one transition. Play, CrossFadeInFixedTime and transitions all end in SwitchTo. Behaviours
 * and event receivers may call back into the animator, so code that resumes after them compares
 * m_generation with an earlier copy and stops if the layers were reset. m_layers and m_parameters
 * run parallel to the controller's own lists.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/media/MediaAssets.h"

namespace engine {

// A null controller is accepted: ResetLayers then leaves no layers or parameters, so lookups fail
// and Advance does nothing.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    ResetLayers();
}

bool Animator::LoadController(std::string_view path) {
    auto controller = MediaAssets::LoadAnimatorController(path);
    // A failed load returns before the setter, so the controller in use and its playing states
    // stay as they were.
    if (!controller) return false;
    SetRuntimeAnimatorController(std::move(controller));
    return true;
}

void Animator::ResetLayers() {
    // Raised before anything is cleared, even when no controller follows, so that a step or
    // callback loop further up the stack notices and stops using its references into m_layers and
    // the old controller.
    ++m_generation;
    m_layers.clear();
    m_parameters.clear();
    m_speed = 1;
    if (!m_controller) return;
    m_layers.resize(m_controller->layers.size());
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const auto& data = m_controller->layers[i];
        auto& layer = m_layers[i];
        layer.weight = data.defaultWeight;
        // Only the position is set. entered stays false, so the enter of the default state is told
        // by the next step, not from here.
        layer.current = {data.defaultState, 0};
        // One list per state, empty ones included, so a state index from the controller fits here
        // too.
        layer.behaviours.resize(data.states.size());
        for (size_t s = 0; s < data.states.size(); ++s)
            for (const auto& behaviour : data.states[s].behaviours) {
                if (auto b = StateMachineBehaviour::Create(behaviour.type)) {
                    b->Configure(behaviour.fields);
                    layer.behaviours[s].push_back(std::move(b));
                } else {
                    // An unknown type costs only that behaviour; the state still plays with the
                    // others.
                    Log::Warning("Animator: no state behaviour type \"" + behaviour.type + "\" for \"" +
                                 data.states[s].fullPath + "\"");
                }
            }
    }
    for (const auto& p : m_controller->parameters) m_parameters.push_back(p.defaultValue);
}

// Unlike ResetLayers, this keeps the behaviour objects and only moves the layers back. Clearing
// entered means that no exit is told for the state left behind and that the enter of the default
// state follows on the next step.
void Animator::Rebind() {
    ++m_rebindCount;
    ++m_generation;
    m_speed = 1;
    if (!m_controller) return;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        auto& layer = m_layers[i];
        layer.weight = m_controller->layers[i].defaultWeight;
        layer.current = {m_controller->layers[i].defaultState, 0};
        layer.previous = {};
        layer.fadeElapsed = layer.fadeDuration = 0;
        layer.entered = false;
    }
    for (size_t p = 0; p < m_parameters.size(); ++p) m_parameters[p] = m_controller->parameters[p].defaultValue;
}

// Returns the layer and writes the state index, or returns -1 when nothing fits. A layer of 0 or
// more is searched alone, and FindState refuses one past the end. A negative layer searches in
// index order, so a state found in layers 1 and 2 resolves to 1.
int Animator::FindLayerFor(int32_t hash, int layer, int& state) const {
    if (!m_controller) return -1;
    if (layer >= 0) {
        state = m_controller->FindState(layer, hash);
        return state >= 0 ? layer : -1;
    }
    for (int l = 0; l < layerCount(); ++l)
        if ((state = m_controller->FindState(l, hash)) >= 0) return l;
    return -1;
}

int Animator::FindLayerFor(std::string_view name, int layer, int& state) const {
    if (!m_controller) return -1;
    if (layer >= 0) {
        state = m_controller->FindState(layer, name);
        return state >= 0 ? layer : -1;
    }
    for (int l = 0; l < layerCount(); ++l)
        if ((state = m_controller->FindState(l, name)) >= 0) return l;
    return -1;
}

namespace {
void LogMissing(const Animator& a, std::string_view what) {
    const GameObject* go = a.gameObject();
    Log::Warning("Animator [" + (go ? go->name() : std::string()) + "]: no state " + std::string(what));
}
} // namespace

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int s = -1;
    const int l = FindLayerFor(state, layer, s);
    if (l < 0) {
        LogMissing(*this, "\"" + std::string(state) + "\"");
        return false;
    }
    // Asking again for the current state changes nothing: no exit, no enter, and a fade into it
    // goes on. An explicit time, even 0, fails this test and restarts the state through SwitchTo.
    if (normalizedTime == kKeepTime && m_layers[l].current.state == s) return true;
    return SwitchTo(l, s, normalizedTime == kKeepTime ? 0 : normalizedTime, 0);
}

bool Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    int s = -1;
    const int l = FindLayerFor(stateHash, layer, s);
    if (l < 0) {
        LogMissing(*this, "of hash " + std::to_string(stateHash));
        return false;
    }
    if (normalizedTime == kKeepTime && m_layers[l].current.state == s) return true;
    return SwitchTo(l, s, normalizedTime == kKeepTime ? 0 : normalizedTime, 0);
}

bool Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float fixedTimeOffset) {
    int s = -1;
    const int l = FindLayerFor(state, layer, s);
    if (l < 0) {
        LogMissing(*this, "\"" + std::string(state) + "\"");
        return false;
    }
    // The offset comes in seconds, but SwitchTo takes a fraction of the clip: 0.5 s into a 2 s
    // clip is 0.25. A length of 0 allows no division, so the state starts at 0.
    const float length = m_controller->layers[l].states[s].length;
    return SwitchTo(l, s, length > 0 ? fixedTimeOffset / length : 0, seconds);
}

bool Animator::CrossFadeInFixedTime(int32_t stateHash, float seconds, int layer, float fixedTimeOffset) {
    int s = -1;
    const int l = FindLayerFor(stateHash, layer, s);
    if (l < 0) {
        LogMissing(*this, "of hash " + std::to_string(stateHash));
        return false;
    }
    const float length = m_controller->layers[l].states[s].length;
    return SwitchTo(l, s, length > 0 ? fixedTimeOffset / length : 0, seconds);
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    return m_controller && m_controller->FindState(layer, stateHash) >= 0;
}

// Records the whole change before any callback runs, so a behaviour that asks for the current
// state in OnStateExit already gets the new one. Both indexes must be valid, as they are not
// checked here.
bool Animator::SwitchTo(int l, int s, float normalizedTime, float fadeSeconds) {
    auto& layer = m_layers[l];
    const StateTime old = layer.current;
    const bool wasEntered = layer.entered;
    // Compared first after the exit callbacks, because a reset leaves the layer reference
    // unusable. The test of entered catches an exit behaviour that switched to this same state and
    // so had its enter told already.
    const uint64_t generation = m_generation;
    // A fade begun during another one replaces previous with the state current until now, so the
    // older state drops out at once.
    layer.previous = fadeSeconds > 0 ? old : StateTime{};
    layer.fadeElapsed = 0;
    layer.fadeDuration = std::max(0.0f, fadeSeconds);
    // NaN and infinite times become 0, since adding steps to them would never give a finite time
    // again.
    layer.current = {s, std::isfinite(normalizedTime) ? normalizedTime : 0};
    layer.entered = false;
    // A state whose enter was not told gets no exit, such as a default state left by Play before
    // the first step.
    if (wasEntered) TellExit(l, old);
    // A behaviour may have changed the state or the controller meanwhile; its change stands.
    if (generation != m_generation || layer.current.state != s || layer.entered) return true;
    TellEnter(l);
    return true;
}

void Animator::TellEnter(int l) {
    auto& layer = m_layers[l];
    // Set before the callbacks, so that a Play made from OnStateEnter finds this state entered and
    // tells its exit.
    layer.entered = true;
    const int s = layer.current.state;
    if (s < 0 || layer.behaviours[s].empty()) return;
    const AnimatorStateInfo info = InfoOf(l, layer.current);
    const uint64_t generation = m_generation;
    for (size_t i = 0; i < layer.behaviours[s].size(); ++i) {
        layer.behaviours[s][i]->OnStateEnter(*this, info, l);
        // Returning here also skips the loop condition, which would read layer.behaviours again
        // after a reset.
        if (generation != m_generation || IsDestroyed()) return;
    }
}

// The old position is passed in because SwitchTo has already overwritten layer.current; info thus
// carries the time at which the state was left.
void Animator::TellExit(int l, const StateTime& st) {
    auto& layer = m_layers[l];
    if (st.state < 0 || layer.behaviours[st.state].empty()) return;
    const AnimatorStateInfo info = InfoOf(l, st);
    const uint64_t generation = m_generation;
    for (size_t i = 0; i < layer.behaviours[st.state].size(); ++i) {
        layer.behaviours[st.state][i]->OnStateExit(*this, info, l);
        if (generation != m_generation || IsDestroyed()) return;
    }
}

std::string Animator::GetLayerName(int layer) const {
    if (!m_controller || layer < 0 || layer >= layerCount()) return {};
    return m_controller->layers[layer].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    // Without a controller layerCount is 0, so the loop body cannot reach a null m_controller.
    for (int l = 0; l < layerCount(); ++l)
        if (m_controller->layers[l].name == name) return l;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? m_layers[layer].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Stepping does not look at the weight, so a layer at 0 still fires events and takes
    // transitions.
    if (layer >= 0 && layer < layerCount()) m_layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::InfoOf(int l, const StateTime& st) const {
    AnimatorStateInfo info;
    if (!m_controller || st.state < 0) return info;
    const auto& s = m_controller->layers[l].states[st.state];
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    // The time is not wrapped: 2.25 in a looping state is a quarter into the third loop.
    info.normalizedTime = st.time;
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    info.name = s.name;
    info.fullPath = s.fullPath;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return InfoOf(layer, m_layers[layer].current);
}

AnimatorStateInfo Animator::GetPreviousAnimatorStateInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    return InfoOf(layer, m_layers[layer].previous);
}

std::string_view Animator::GetCurrentStateName(int layer) const { return GetCurrentAnimatorStateInfo(layer).name; }

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && m_layers[layer].previous.state >= 0 &&
           m_layers[layer].fadeElapsed < m_layers[layer].fadeDuration;
}

// All parameter types are stored as floats, and the other setters come through here. An unknown
// name is ignored, and GetFloat reads it as 0.
void Animator::SetFloat(std::string_view name, float value) {
    if (!m_controller) return;
    if (const int p = m_controller->FindParameter(name); p >= 0) m_parameters[p] = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int p = m_controller ? m_controller->FindParameter(name) : -1;
    return p >= 0 ? m_parameters[p] : 0.0f;
}
// A float holds whole numbers exactly up to 16777216; 16777217 reads back as 16777216.
void Animator::SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
void Animator::SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }
// Stays at 1 until a transition with a condition on it is taken, ResetTrigger is called or the
// parameters are reset.
void Animator::SetTrigger(std::string_view name) { SetFloat(name, 1); }
void Animator::ResetTrigger(std::string_view name) { SetFloat(name, 0); }

void Animator::Update() {
    if (!m_controller) return;
    const float dt = m_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(dt);
}

float Animator::NormalisedStep(const AnimatorStateData& s, float dt) const {
    if (s.length <= 0) return dt != 0 ? 1.0f : 0.0f; // a state without a clip ends at once
    // 0.1 s at speed 1 on a 2 s clip moves the time by 0.05; a negative speed moves it back.
    return dt * s.speed / s.length;
}

void Animator::Advance(float deltaSeconds) {
    if (!m_controller) return;
    const float dt = deltaSeconds * m_speed;
    const uint64_t generation = m_generation;
    for (int l = 0; l < layerCount(); ++l) {
        AdvanceLayer(l, dt);
        // A reset ends the step for the remaining layers too, since they now stand at their
        // defaults.
        if (generation != m_generation || IsDestroyed()) return;
    }
}

namespace {
// Whether a time k + mark, for a whole k >= 0 (only 0 when not looping), lies in [from, to).
bool Crossed(float from, float to, float mark, bool loop) {
    // The range includes from but not to, so a mark where two steps meet counts once, in the later
    // step. Time that stands still or runs backwards crosses nothing.
    if (!(to > from)) return false;
    if (!loop) return mark >= from && mark < to;
    // The smallest whole k that puts the mark at or after from. From 0.9 to 1.1, mark 0 gives k =
    // 1 and 1 < 1.1, a hit; mark 0.5 also gives k = 1, but 1.5 is a miss.
    const float k = std::max(0.0f, std::ceil(from - mark));
    return k + mark < to;
}
} // namespace

void Animator::AdvanceLayer(int l, float dt) {
    auto& layer = m_layers[l];
    if (layer.current.state < 0) return;
    const uint64_t generation = m_generation;
    if (!layer.entered) {
        TellEnter(l);
        if (generation != m_generation || IsDestroyed()) return;
    }
    if (layer.previous.state >= 0) {
        // Fades count seconds, not normalised time, and fabs lets them finish when the speed is
        // negative.
        layer.fadeElapsed += std::fabs(dt);
        if (layer.fadeElapsed >= layer.fadeDuration)
            layer.previous = {};
        else
            layer.previous.time += NormalisedStep(m_controller->layers[l].states[layer.previous.state], dt);
    }
    // Read only after TellEnter, whose behaviours may have switched the layer to another state.
    const int s = layer.current.state;
    const AnimatorStateData& state = m_controller->layers[l].states[s];
    const float from = layer.current.time;
    const float to = from + NormalisedStep(state, dt);
    // Stored before the events go out, so a receiver that asks for the state info sees the time
    // after this step.
    layer.current.time = to;

    FireEvents(l, state, from, to);
    if (generation != m_generation || IsDestroyed() || layer.current.state != s) return;

    for (const auto& t : state.transitions) {
        // In a looping state an exit time below 1 comes round in every loop. From 1 up it is an
        // absolute time: 2.5 is passed once, halfway through the third loop.
        if (t.hasExitTime && !Crossed(from, to, t.exitTime, state.loop && t.exitTime < 1)) continue;
        if (!ConditionsHold(t)) continue;
        // Cleared before the switch, so behaviours told by it see the trigger as used, and one
        // that sets it again is not undone.
        ConsumeTriggers(t);
        SwitchTo(l, m_controller->FindState(l, t.destination), t.offset, t.duration);
        // The first fitting transition in list order wins. Going on would also be wrong because a
        // behaviour may have replaced the controller that owns t.
        return;
    }
}

void Animator::FireEvents(int l, const AnimatorStateData& state, float from, float to) {
    if (state.events.empty() || !(to > from)) return;
    // A step of more than a whole loop fires the last loop's events once each.
    if (state.loop && to - from > 1) from = to - 1;
    const uint64_t generation = m_generation;
    const int s = m_layers[l].current.state;
    for (const auto& e : state.events) {
        if (!Crossed(from, to, e.normalizedTime, state.loop)) continue;
        bool received = false;
        GameObject* go = gameObject();
        if (go) {
            for (auto* receiver : go->GetComponents<IAnimationEventReceiver>()) {
                if (receiver->OnAnimationEvent(e.functionName, e.stringParameter)) received = true;
                // Tested after each receiver, because a replaced controller may take state and e
                // with it.
                if (generation != m_generation || IsDestroyed()) return;
            }
        }
        if (!received)
            Log::Warning("Animator [" + (go ? go->name() : std::string()) + "]: the event \"" + e.functionName +
                         "\" of \"" + state.fullPath + "\" has no receiver");
        if (m_layers[l].current.state != s) return;
    }
}

// An empty list holds, which leaves the decision to the exit time alone.
bool Animator::ConditionsHold(const AnimatorTransitionData& t) const {
    for (const auto& c : t.conditions) {
        const int p = m_controller->FindParameter(c.parameter);
        const float v = p >= 0 ? m_parameters[p] : 0.0f;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If: ok = v != 0; break;
        case AnimatorConditionMode::IfNot: ok = v == 0; break;
        case AnimatorConditionMode::Greater: ok = v > c.threshold; break;
        case AnimatorConditionMode::Less: ok = v < c.threshold; break;
        case AnimatorConditionMode::Equals: ok = v == c.threshold; break;
        case AnimatorConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears each trigger named in a condition, whatever the mode; other parameter types keep their
// values.
void Animator::ConsumeTriggers(const AnimatorTransitionData& t) {
    for (const auto& c : t.conditions) {
        const int p = m_controller->FindParameter(c.parameter);
        if (p >= 0 && m_controller->parameters[p].type == AnimatorParameterType::Trigger) m_parameters[p] = 0;
    }
}

} // namespace engine
