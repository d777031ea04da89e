#include "simulation/RunLookup.h"

#include "simulation/characters/Player.h"

namespace GameLogic {

Player* RunLookup::CurrentPlayer() {
    GameState* state = Binder::GameState();
    return state ? AsFinal<Player>(state->Player.get()) : nullptr;
}

} // namespace GameLogic
