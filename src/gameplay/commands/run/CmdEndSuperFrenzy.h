#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Switches super frenzy off: both floors back to 0, the ad box timer restarts from 0, the loop
// refresh loads the floor band the frenzy carried the run into (rows, background, music), and
// the run enters SUPER_FRENZY_END (changed before the command returns). Nothing happens without
// an active frenzy.
class CmdEndSuperFrenzy final : public ICommand {
public:
    CmdEndSuperFrenzy() = default;
    engine::Routine executeRoutine() override;
};

} // namespace GameLogic
