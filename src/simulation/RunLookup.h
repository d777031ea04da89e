#pragma once

namespace GameLogic {

class ActiveDungeon;
class Player;
class Room;

// The run in progress as the simulation's own classes: the game state's dungeon, its active
// room and the player, or null when there is none (or another implementation stands in).
class RunLookup {
public:
    static ActiveDungeon* Dungeon();
    static Room* ActiveRoom();
    static Player* CurrentPlayer();
};

} // namespace GameLogic
