#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Builds the room of the current floor: cleans the previous one, loads the room scene of the
// run's background (unless seamless), reads its layout, spawn points, markers and navigation
// graph, and puts the persistent characters into it. A seamless load keeps the scene, its
// markers and graph and only reloads the layout and the character spawn points.
class CmdLoadRoom final : public ICommand {
public:
    explicit CmdLoadRoom(bool seamlessTransition) : m_seamlessTransition(seamlessTransition) {}
    engine::Routine executeRoutine() override;

private:
    bool m_seamlessTransition;
};

} // namespace GameLogic
