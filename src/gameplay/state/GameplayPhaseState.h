#pragma once
#include <string>

#include "foundation/state_and_time/FiniteStateMachine.h"
#include "gameplay/state/GameplayState.h"

namespace GameLogic {

// The state object of a phase that owns no work on the logic side: named after the phase,
// with the phase's value as its ID, and enter, update and exit actions that do nothing.
template <GameplayState Phase> class GameplayPhaseState final : public FiniteStateMachine::State {
public:
    GameplayPhaseState()
        : State([this] { onEnter(); }, [this](float dt) { onUpdate(dt); }, [this] { onExit(); },
                std::string(GameplayStateName(Phase)), static_cast<int>(Phase)) {}

private:
    void onEnter() {}
    void onUpdate(float) {}
    void onExit() {}
};

using GameplayStartCeremonyStep1State = GameplayPhaseState<GameplayState::START_CEREMONY_STEP1>;
using GameplayStartCeremonyStep2State = GameplayPhaseState<GameplayState::START_CEREMONY_STEP2>;
using GameplayWaitingState = GameplayPhaseState<GameplayState::WAITING>;
using GameplayBossStartState = GameplayPhaseState<GameplayState::BOSS_START>;
using GameplayBossFightState = GameplayPhaseState<GameplayState::BOSS_FIGHT>;
using GameplaySuperFrenzyStartState = GameplayPhaseState<GameplayState::SUPER_FRENZY_START>;
using GameplaySuperFrenzyEndState = GameplayPhaseState<GameplayState::SUPER_FRENZY_END>;
using RoomCompletionState = GameplayPhaseState<GameplayState::ROOM_COMPLETION>;
using GameplayEndCeremonyState = GameplayPhaseState<GameplayState::END_CEREMONY>;
using GameplayRevivalState = GameplayPhaseState<GameplayState::REVIVAL>;
using GameplayEndedState = GameplayPhaseState<GameplayState::ENDED>;

} // namespace GameLogic
