#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Deletes the local user-data file "UserData".
class CmdDeleteUserTables final : public ICommand {
public:
    engine::Routine executeRoutine() override;
};

} // namespace GameLogic
