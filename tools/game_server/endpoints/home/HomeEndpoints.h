#pragma once
#include <cstddef>

namespace game_server {

class GameServer;

// The requests of the screens around home: "Notice/ReadAll" (clears the notice badge),
// "Profile/ChangeName", "Profile/Stats" (lines made from the account) and "Home/Banner".
class HomeEndpoints {
public:
    // The longest player name the server takes, in characters.
    static constexpr size_t NAME_MAX_CHARS = 12;

    static void Register(GameServer& server);
};

} // namespace game_server
