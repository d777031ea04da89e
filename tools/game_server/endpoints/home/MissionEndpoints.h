#pragma once
#include <cstdint>

namespace game_server {

class GameServer;

// "Mission", "Mission/Tracking" and "Mission/Receive" over the account's three mission lists.
// A row's "MissionType" is its list (1 normal, 2 daily, 3 special, 4 event); a row may carry a
// "TrackingType" (a member only the server reads) that "Mission/Tracking" counts up. Received
// equipment goes into the bag while it has room, every other reward into the present box.
class MissionEndpoints {
public:
    static constexpr const char* REWARD_COMMENT = "ミッション報酬";

    static void Register(GameServer& server);
};

} // namespace game_server
