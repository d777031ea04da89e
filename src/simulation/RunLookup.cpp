/*
 * Casts the player here because the header only forward-declares Player.
 */
#include "simulation/RunLookup.h"

#include "simulation/characters/Player.h"

namespace GameLogic {

Player* RunLookup::CurrentPlayer() { return AsFinal<Player>(CurrentRun::Player()); }

} // namespace GameLogic
