#pragma once
#include <cstdint>
#include <string>

namespace game_server {

class GameServer;

// The "Debug/" endpoints, registered only when the server is started with a debug key; each
// request must carry that key as "DebugKey" or is refused with KEY_REFUSED_CODE. They add to
// the wallet, fill the present box, add unit experience (the level follows), add weapons and
// armour (one, or one of every master piece of a rarity) with new drop counts, and set the
// fake time that every later reply's "ServerTime" carries.
class DebugEndpoints {
public:
    static constexpr int32_t KEY_REFUSED_CODE = 100500;
    static constexpr int32_t REFUSED_CODE = 106002;

    static void Register(GameServer& server, std::string debugKey);
};

} // namespace game_server
