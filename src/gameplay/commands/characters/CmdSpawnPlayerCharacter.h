#pragma once
#include <memory>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Spawns the hero of the run's unit with the run's equipment (stripped of what it may not
// wear), persistent, at the origin, and makes it the player's character. Only the static form
// acts.
class CmdSpawnPlayerCharacter final : public ICommand {
public:
    engine::Routine executeRoutine() override;
    // Null (logged) without the run's equipment row, the unit or a simulation to make the hero.
    static std::shared_ptr<ICharacterInstance> ExecuteStatic();
};

} // namespace GameLogic
