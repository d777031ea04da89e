#pragma once
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/FinalCast.h"

namespace GameLogic {

class Player;
class Room;

// The run in progress as the simulation's own classes: the game state's dungeon, its active
// room and the player, or null when there is none (or another implementation stands in). The
// dungeon and the room are asked several times per character per frame: read inline.
class RunLookup {
public:
    static ActiveDungeon* Dungeon() { return AsFinal<ActiveDungeon>(CurrentRun::Dungeon()); }
    static Room* ActiveRoom() {
        ActiveDungeon* dungeon = Dungeon();
        return dungeon ? dungeon->GetActiveRoom() : nullptr;
    }
    static Player* CurrentPlayer();
};

} // namespace GameLogic
