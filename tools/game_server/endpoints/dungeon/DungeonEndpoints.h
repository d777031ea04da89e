#pragma once

namespace game_server {

class GameServer;

// The run endpoints: "Dungeon" (progress and dungeon rows), "Dungeon/Challenge" (records the
// run in the challenge row and takes the chosen Myset as the run's equipment),
// "Dungeon/BackHome" (ends it and credits coins per floor reached) and "Dungeon/Death" (uses
// one revival item when asked and one is held).
class DungeonEndpoints {
public:
    // Coins credited per floor reached when a run ends.
    static constexpr int COINS_PER_FLOOR = 10;
    // The answer to a run request that does not fit the account's state.
    static constexpr int STATE_ERROR_CODE = 107002;

    static void Register(GameServer& server);
};

} // namespace game_server
