#include "simulation/RunLookup.h"

#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/FinalCast.h"
#include "simulation/Player.h"

namespace GameLogic {

ActiveDungeon* RunLookup::Dungeon() {
    GameState* state = Binder::GameState();
    return state ? AsFinal<ActiveDungeon>(state->ActiveDungeon.get()) : nullptr;
}

Room* RunLookup::ActiveRoom() {
    ActiveDungeon* dungeon = Dungeon();
    return dungeon ? dungeon->GetActiveRoom() : nullptr;
}

Player* RunLookup::CurrentPlayer() {
    GameState* state = Binder::GameState();
    return state ? AsFinal<Player>(state->Player.get()) : nullptr;
}

} // namespace GameLogic
