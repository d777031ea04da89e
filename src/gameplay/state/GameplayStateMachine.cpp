/*
 * Follows the run's phase by listening for its change event and switching a finite-state machine
 * to the matching state object. Awake builds the machine and the states, OnEnable and OnDisable
 * attach and detach the listener, and Update drives the machine with the frame time. The map here
 * owns the states, while the machine is handed raw pointers to them.
 */
#include "gameplay/state/GameplayStateMachine.h"

#include <string>

#include "engine/Time.h"
#include "foundation/formatting/CustomDebug.h"
#include "gameplay/Binder.h"
#include "gameplay/state/GameplayActionState.h"
#include "gameplay/state/GameplayPhaseState.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};

// Subscribing and unsubscribing both build their handler here, so both pass the same method and
// object, which the bus's removal by equality relies on.
Events::GameplayStateChanged Handler(GameplayStateMachine* self) {
    return Events::GameplayStateChanged::Bind<&GameplayStateMachine::onGameplayStateChanged>(self);
}

} // namespace

GameplayStateMachine::GameplayStateMachine() = default;

// The states are destroyed after the machine, whose change routine names them.
GameplayStateMachine::~GameplayStateMachine() {
    // The completion check runs on a state object; it ends before the states go.
    StopAllRoutines();
    // Members are destroyed in reverse order of declaration, which would take the state map first;
    // the explicit reset makes the machine go before it.
    m_fsm.reset();
}

void GameplayStateMachine::Awake() {
    m_fsm = std::make_unique<FiniteStateMachine>(this);
    // UNDETERMINED gets no entry, so a change to it ends in the missing-state branch of
    // changeFsmState.
    m_fsmStates[GameplayState::START_CEREMONY_STEP1] = std::make_unique<GameplayStartCeremonyStep1State>();
    m_fsmStates[GameplayState::START_CEREMONY_STEP2] = std::make_unique<GameplayStartCeremonyStep2State>();
    m_fsmStates[GameplayState::WAITING] = std::make_unique<GameplayWaitingState>();
    m_fsmStates[GameplayState::ACTION] = std::make_unique<GameplayActionState>(this);
    m_fsmStates[GameplayState::BOSS_START] = std::make_unique<GameplayBossStartState>();
    m_fsmStates[GameplayState::BOSS_FIGHT] = std::make_unique<GameplayBossFightState>();
    m_fsmStates[GameplayState::SUPER_FRENZY_START] = std::make_unique<GameplaySuperFrenzyStartState>();
    m_fsmStates[GameplayState::SUPER_FRENZY_END] = std::make_unique<GameplaySuperFrenzyEndState>();
    m_fsmStates[GameplayState::ROOM_COMPLETION] = std::make_unique<RoomCompletionState>();
    m_fsmStates[GameplayState::END_CEREMONY] = std::make_unique<GameplayEndCeremonyState>();
    m_fsmStates[GameplayState::REVIVAL] = std::make_unique<GameplayRevivalState>();
    m_fsmStates[GameplayState::ENDED] = std::make_unique<GameplayEndedState>();
}

void GameplayStateMachine::OnEnable() {
    if (IEventBus* bus = Binder::EventBus()) bus->SubscribeGameplayStateChanged(Handler(this));
}

void GameplayStateMachine::OnDisable() {
    if (IEventBus* bus = Binder::EventBus()) bus->UnsubscribeGameplayStateChanged(Handler(this));
}

void GameplayStateMachine::Update() {
    if (m_fsm) m_fsm->update(engine::Time::deltaTime());
}

FiniteStateMachine::State* GameplayStateMachine::StateOf(GameplayState state) const {
    auto found = m_fsmStates.find(state);
    return found == m_fsmStates.end() ? nullptr : found->second.get();
}

// The previous phase is ignored; the machine's own current state decides whether a switch is
// needed.
void GameplayStateMachine::onGameplayStateChanged(GameplayState, GameplayState currentState) {
    changeFsmState(currentState);
}

void GameplayStateMachine::changeFsmState(GameplayState newState) {
    if (!m_fsm) return;
    const FiniteStateMachine::State* current = m_fsm->CurrentState();
    // State IDs are the phase values, so a repeated ACTION compares 4 with 4 and returns, leaving
    // the running completion check alone.
    if (current && current->ID() == static_cast<int>(newState)) {
        CustomDebug::Log("Trying to switch into same FSM state: " + std::string(GameplayStateName(newState)), kRed);
        return;
    }
    FiniteStateMachine::State* target = StateOf(newState);
    if (!target) {
        // Logs the number because the name is empty for a value outside the enumeration. The
        // machine stays in its former state.
        CustomDebug::Log("No FSM state for gameplay state " + std::to_string(static_cast<int>(newState)), kRed);
        return;
    }
    m_fsm->changeState(target, 0);
}

} // namespace GameLogic
