/*
 * Builds the player through make_shared, so that shared_from_this works on it.
 */
#include "simulation/characters/PlayerLoader.h"

#include "simulation/characters/Player.h"

namespace GameLogic {

std::shared_ptr<Player> PlayerLoader::LoadExistingOrCreateNew() { return std::make_shared<Player>(); }

} // namespace GameLogic
