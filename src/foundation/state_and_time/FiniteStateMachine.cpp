/*
 * Runs state changes as routines on an owner component and forwards updates to the global and
 * current states. changeState stops the change before it, takes a new token and starts
 * ChangeRoutine, which waits, leaves the old state and enters the new one. The token tells a
 * routine, and the call that started it, whether a newer change has replaced it.
 */
#include "foundation/state_and_time/FiniteStateMachine.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/scene/EngineUtils.h"
#include "foundation/state_and_time/ManualTimer.h"

FiniteStateMachine::FiniteStateMachine(engine::Component* owner) : m_owner(owner) {
    if (!m_owner) m_pendingOwner = owner;
}

FiniteStateMachine::~FiniteStateMachine() {
    if (m_changeRoutine.HasValue()) EngineUtils::StopRoutine(m_owner.Get(), m_changeRoutine);
}

engine::Component* FiniteStateMachine::Owner() {
    if (m_pendingOwner) {
        // Retries the handle on each call until it takes hold; only then is the raw pointer
        // dropped.
        m_owner = m_pendingOwner;
        if (m_owner) m_pendingOwner = nullptr;
    }
    return m_owner.Get();
}

void FiniteStateMachine::changeState(State* newState, float delaySeconds) {
    if (!newState) {
        engine::Log::Error("FSM changeState without a target state");
        return;
    }
    engine::Component* owner = Owner();
    if (m_changeRoutine.HasValue()) {
        // A handle whose routine its owner already stopped is no change in progress.
        if (m_changeRoutine.IsRunning()) engine::Log::Error("FSM state change already ongoing, aborting previous..");
        EngineUtils::StopRoutine(owner, m_changeRoutine);
    }
    if (!owner) {
        engine::Log::Error("FSM owner is gone; cannot change to state " + newState->Name());
        return;
    }
    // If an enter action calls changeState inside change 1, the token is 2 when StartRoutine
    // returns, so the handle of change 1 does not overwrite the newer one.
    const uint64_t token = ++m_changeToken;
    engine::RoutineHandle handle = EngineUtils::StartRoutine(owner, ChangeRoutine(newState, delaySeconds, token));
    // A change requested from inside the first step of this one has taken its place.
    if (m_changeToken == token) m_changeRoutine = handle;
}

engine::Routine FiniteStateMachine::ChangeRoutine(State* newState, float delaySeconds, uint64_t token) {
    if (delaySeconds > 0) {
        ManualTimer timer(delaySeconds);
        // A delay of 0.5 with a fixed step of 0.25 takes two ticks, each followed by a frame of
        // waiting.
        while (!timer.Idle()) {
            timer.tick(engine::Time::fixedDeltaTime());
            co_await engine::NextFrame{};
        }
    }
    if (m_onPreStateChange) m_onPreStateChange();
    m_previousState = m_currentState;
    // State routines run as routines of their own on the owner, so that a later change, which
    // stops this one, leaves them running to their end.
    if (State* old = m_currentState) {
        // A plain action takes precedence: when both are set, the routine is not started.
        if (old->ExitMethod())
            old->ExitMethod()();
        else if (old->ExitRoutine())
            co_await EngineUtils::StartRoutine(Owner(), old->ExitRoutine()());
    }
    // Set before entering, so the enter action already sees the new state as current.
    m_currentState = newState;
    if (newState->EnterMethod())
        newState->EnterMethod()();
    else if (newState->EnterRoutine())
        co_await EngineUtils::StartRoutine(Owner(), newState->EnterRoutine()());
    if (m_onStateChanged) m_onStateChanged();
    if (m_changeToken == token) m_changeRoutine.Clear();
}

void FiniteStateMachine::update(float dt) {
    if (m_globalState && m_globalState->UpdateMethod()) m_globalState->UpdateMethod()(dt);
    // Read after the global update, so a change completed there has its new state updated in this
    // same call.
    if (m_currentState && m_currentState->UpdateMethod()) m_currentState->UpdateMethod()(dt);
}

void FiniteStateMachine::clear() {
    // No exit action or callback runs.
    m_currentState = nullptr;
    m_previousState = nullptr;
    m_globalState = nullptr;
}
