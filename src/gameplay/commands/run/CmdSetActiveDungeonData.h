#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Takes the master data of the run's current loop of the floor hierarchy (band, bosses, rare
// enemies, the two weighted enemy lists, background) and starts the band's battle music, when
// the floor has left the loop the run was in. Within a loop nothing changes.
class CmdSetActiveDungeonData final : public ICommand {
public:
    // The command body does nothing; callers run ExecuteRoutine synchronously.
    engine::Routine executeRoutine() override;
    static void ExecuteRoutine();
};

} // namespace GameLogic
