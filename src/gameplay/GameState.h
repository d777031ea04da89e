#pragma once
#include <memory>
#include <vector>

#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"

namespace GameLogic {

// The root of a run's state, new for every run.
class GameState {
public:
    // Set by the run start command.
    std::shared_ptr<IPlayer> Player;
    std::shared_ptr<IActiveDungeon> ActiveDungeon;
    // The characters that live across room changes (in practice the hero); the spawn command
    // adds a persistent character, the destroy command removes it.
    std::vector<std::shared_ptr<ICharacterInstance>> PersistentCharacters;
};

} // namespace GameLogic
