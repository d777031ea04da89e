#pragma once
#include <string>
#include <vector>

#include "gameplay/state/GameplayState.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// The only writer of the run's phase: after the delay in real time, records the previous phase,
// sets the new one (also when it is the current one), interrupts every character of the room
// (their skills go on) and raises GameplayStateChanged. Without a delay all of it happens
// inside execute.
class CmdChangeGameplayState final : public ICommand {
public:
    CmdChangeGameplayState(GameplayState newState, float delay) : m_newState(newState), m_delay(delay) {}
    // The first text names the phase (no delay); a command whose text names none does nothing.
    explicit CmdChangeGameplayState(const std::vector<std::string>& args);
    engine::Routine executeRoutine() override;

private:
    GameplayState m_newState;
    float m_delay;
    bool m_valid = true;
};

} // namespace GameLogic
