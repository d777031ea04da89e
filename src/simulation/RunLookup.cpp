#include "simulation/RunLookup.h"

#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/Player.h"

namespace GameLogic {

ActiveDungeon* RunLookup::Dungeon() {
    GameState* state = Binder::GameState();
    return state ? dynamic_cast<ActiveDungeon*>(state->ActiveDungeon.get()) : nullptr;
}

Room* RunLookup::ActiveRoom() {
    ActiveDungeon* dungeon = Dungeon();
    return dungeon ? dungeon->GetActiveRoom() : nullptr;
}

Player* RunLookup::CurrentPlayer() {
    GameState* state = Binder::GameState();
    return state ? dynamic_cast<Player*>(state->Player.get()) : nullptr;
}

} // namespace GameLogic
