/*
 * Builds a fresh default Player on each call, owned by the caller.
 */
#include "simulation/PlayerLoader.h"

#include "simulation/Player.h"

namespace GameLogic {

std::shared_ptr<Player> PlayerLoader::LoadExistingOrCreateNew() { return std::make_shared<Player>(); }

} // namespace GameLogic
