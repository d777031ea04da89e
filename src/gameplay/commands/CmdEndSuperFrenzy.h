#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Switches super frenzy off where the run has got to: both floors 0, the ad box timer running
// again and the run in SUPER_FRENZY_END (the frenzy system has taken the band of the floor
// reached). Nothing happens while no frenzy is on.
class CmdEndSuperFrenzy final : public ICommand {
public:
    engine::Routine executeRoutine() override;
    static void ExecuteStatic();
};

} // namespace GameLogic
