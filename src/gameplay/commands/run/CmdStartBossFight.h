#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Summons the floor's main boss at the player's request: the room's main boss counts as
// summoned, the paid revives start again from 0, the hero's run-time data is reset and the run
// enters BOSS_START (changed before the command returns). Without a boss prototype for the
// floor's boss id only an error is logged.
class CmdStartBossFight final : public ICommand {
public:
    CmdStartBossFight() = default;
    engine::Routine executeRoutine() override;
};

} // namespace GameLogic
