/*
 * Carries a component through its life and keeps the engine's lists in step with it. RunAwake,
 * Activate and Deactivate are guarded by flags, so SetEnabled and the owning object's switches can
 * both call them without doubling a hook. Activate files the component with the engine and queues
 * its Start; Deactivate takes it out again, and RunDestroy ends everything.
 */
#include "engine/Component.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

Engine* Component::OwnerEngine() const { return m_gameObject ? m_gameObject->OwnerEngine() : nullptr; }

const std::string& Component::name() const {
    static const std::string empty;
    return m_gameObject ? m_gameObject->name() : empty;
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled || IsDestroyed()) return;
    m_enabled = enabled;
    if (!m_gameObject || !m_gameObject->activeInHierarchy()) return;
    if (enabled) {
        // Needed when an earlier component's hook enables this one while the object is still
        // switching on, before its own turn to awake.
        RunAwake();
        Activate();
    } else {
        Deactivate();
    }
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !IsDestroyed() && m_gameObject && m_gameObject->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* e = OwnerEngine();
    if (!e || IsDestroyed() || !m_gameObject || !m_gameObject->activeInHierarchy()) {
        Log::Warning("A routine cannot start on \"" + name() + "\": its object is inactive");
        return {};
    }
    return e->Scheduler().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    Engine* e = OwnerEngine();
    if (!e || !handle) return;
    if (e->Scheduler().OwnerOf(handle) == this) e->Scheduler().Stop(handle);
}

void Component::StopAllRoutines() {
    Engine* e = OwnerEngine();
    if (!e || m_routines.empty()) return;
    // Works on a copy because UntrackRoutine reorders and shrinks m_routines.
    auto routines = m_routines;
    for (auto& h : routines) e->Scheduler().Stop(h);
}

// Fills the gap with the last entry, so order is not kept: removing a from a, b, c leaves c, b.
void Component::UntrackRoutine(const RoutineHandle& h) {
    auto it = std::find(m_routines.begin(), m_routines.end(), h);
    if (it != m_routines.end()) {
        *it = m_routines.back();
        m_routines.pop_back();
    }
}

void Component::RunAwake() {
    if (m_awoken) return;
    m_awoken = true;
    Awake();
}

void Component::Activate() {
    if (m_active || IsDestroyed()) return;
    m_active = true;
    Engine* e = OwnerEngine();
    if (e && !m_isTransform) e->AddBehaviour(this);
    OnEnable();
    // m_active is tested again because OnEnable may have disabled the component.
    if (e && m_active && !m_started && !m_isTransform) e->QueueStart(this);
}

void Component::Deactivate() {
    if (!m_active) return;
    // Cleared before OnDisable, so a nested call from that hook returns at once.
    m_active = false;
    if (Engine* e = OwnerEngine(); e && !m_isTransform) e->RemoveBehaviour(this);
    OnDisable();
}

void Component::RunDestroy() {
    if (IsDestroyed() || m_destroying) return;
    m_destroying = true;
    Deactivate();
    StopAllRoutines();
    // A component that never awoke gets no OnDestroy.
    if (m_awoken && !m_isTransform) OnDestroy();
    StopAllRoutines(); // anything the destroy hook started on this still-active object
    MarkDestroyed();
    // Balances the count taken in GameObject::Attach.
    if ((m_hooks & HookBits::TriggerHandler) && m_gameObject) --m_gameObject->m_triggerHandlers;
}

} // namespace engine
