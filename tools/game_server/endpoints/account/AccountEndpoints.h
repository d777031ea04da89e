#pragma once

namespace game_server {

class GameServer;

// The account endpoints: "User" (the identity and every table the account holds), "Login"
// and "Masterdata/AppVersion".
class AccountEndpoints {
public:
    static void Register(GameServer& server);
};

} // namespace game_server
