#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game_server {

class GameServer;

// "Dungeon/Sync": takes the run's three history records only when each is exactly the wire
// form the server reads (its keys, in their order, with their kinds of value); anything else is
// refused with a dungeon data error, as the real server refuses data it cannot account for.
// Sound records are applied to the account: the wallet's coins and the hero's experience (the
// client's totals), the dropped equipment (by serial, so a resent drop is not doubled), the drop
// counters, the floor reached, and the kills counted: once per sync, however often the client
// resends it (a resent request carries its first attempt's nonce), each count kept within 0 and
// MAX_KILLS_PER_COUNT.
class DungeonSyncEndpoint {
public:
    static constexpr int DATA_ERROR_CODE = 107001;
    static constexpr int64_t MAX_KILLS_PER_COUNT = 1'000'000;

    static void Register(GameServer& server);

    // What is wrong with the three texts; empty when they are sound.
    static std::string Check(std::string_view data, std::string_view check, std::string_view mission);
};

} // namespace game_server
