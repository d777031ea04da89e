#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Starts one floor: the floor's loop data, the room, the persistent characters placed at the
// hero spawn point with full hit points, the boss's elite flag on a boss floor, GameplayStarted,
// the first ceremony phase (unless seamless: the caller sets the phase), and the unfinished-run
// file rewritten.
class CmdStartGameplay final : public ICommand {
public:
    CmdStartGameplay(int floor, bool seamlessTransition) : m_floor(floor), m_seamlessTransition(seamlessTransition) {}
    engine::Routine executeRoutine() override;

private:
    int m_floor;
    bool m_seamlessTransition;
};

} // namespace GameLogic
