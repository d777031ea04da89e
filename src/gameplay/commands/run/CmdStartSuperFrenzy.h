#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Switches super frenzy on, carrying the run from the start floor to the target floor: the ad
// box timer stops and the run enters SUPER_FRENZY_START (changed before the command returns).
// Nothing happens while a frenzy is already on.
class CmdStartSuperFrenzy final : public ICommand {
public:
    CmdStartSuperFrenzy(int startFloor, int targetFloor) : m_startFloor(startFloor), m_targetFloor(targetFloor) {}
    engine::Routine executeRoutine() override;

private:
    int m_startFloor;
    int m_targetFloor;
};

} // namespace GameLogic
