#pragma once
#include <map>
#include <memory>

#include "engine/Component.h"
#include "foundation/state_and_time/FiniteStateMachine.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/state/IGameplayStateMachine.h"

namespace GameLogic {

// Mirrors the run's phase (changed only by CmdChangeGameplayState, which raises
// GameplayStateChanged) into a finite-state machine with one state object per phase, so that
// a phase can own work while it is current; only ACTION does (its completion check).
class GameplayStateMachine final : public engine::Component, public IGameplayStateMachine {
public:
    GameplayStateMachine();
    ~GameplayStateMachine() override;

    engine::Component* Behaviour() override { return this; }

    // Handler of GameplayStateChanged while the component is enabled.
    void onGameplayStateChanged(GameplayState previousState, GameplayState currentState);

    const FiniteStateMachine* Fsm() const { return m_fsm.get(); }
    FiniteStateMachine::State* StateOf(GameplayState state) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void changeFsmState(GameplayState newState);

    std::unique_ptr<FiniteStateMachine> m_fsm;
    std::map<GameplayState, std::unique_ptr<FiniteStateMachine::State>> m_fsmStates;
};

} // namespace GameLogic
