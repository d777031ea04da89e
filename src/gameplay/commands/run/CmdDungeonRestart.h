#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Finishes the start of a resumed run: sends the action history, then clears the resume mark
// and grants the reward for the time the app was closed. A floor start of a run that was not
// resumed (isTransition with no mark) does nothing.
class CmdDungeonRestart final : public ICommand {
public:
    explicit CmdDungeonRestart(bool isTransition) : m_isTransition(isTransition) {}
    engine::Routine executeRoutine() override;

private:
    bool m_isTransition;
};

} // namespace GameLogic
