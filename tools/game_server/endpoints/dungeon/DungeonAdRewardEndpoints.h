#pragma once
#include <cstdint>

namespace game_server {

class GameServer;

// The rewarded video of a run. "Dungeon/AdRewardLot" draws a reward for the floor (coins,
// every third draw diamonds) and keeps it; once the day's limit of granted rewards is reached
// it offers none (WatchedAdLimit false). "Dungeon/AdRewardReceive" grants the kept reward once:
// coins and diamonds into the wallet, anything else as a present; it answers with the wallet and
// the present box. Both need a run in progress.
class DungeonAdRewardEndpoints {
public:
    static constexpr int DAILY_LIMIT = 5;
    static constexpr int64_t COINS_PER_FLOOR = 20;
    static constexpr int64_t DIAMONDS = 5;
    static constexpr int32_t REFUSED_CODE = 107002;

    static void Register(GameServer& server);
};

} // namespace game_server
