#pragma once
#include "engine/Routine.h"
#include "foundation/state_and_time/FiniteStateMachine.h"

namespace GameLogic {

class IGameplayStateMachine;

// The ACTION phase: while it is current, a routine on the state machine's component checks
// once per physics step whether the floor is finished and then runs the room completion.
class GameplayActionState final : public FiniteStateMachine::State {
public:
    explicit GameplayActionState(IGameplayStateMachine* stateMachine);

    bool CheckRunning() const { return m_masterRoutine.IsRunning(); }

private:
    void onEnter();
    void onUpdate(float) {}
    void onExit();
    engine::Routine CompletionCheck();

    IGameplayStateMachine* m_stateMachine;
    engine::RoutineHandle m_masterRoutine;
};

} // namespace GameLogic
