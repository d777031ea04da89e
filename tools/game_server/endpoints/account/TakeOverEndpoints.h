#pragma once

namespace game_server {

class GameServer;

// The account-transfer endpoints: "User/TakeOver" issues a password, "User/TakeOver/Check"
// and "User/TakeOver/Run" accept only the account's id with that password; the run binds the
// account to the requesting device.
class TakeOverEndpoints {
public:
    static void Register(GameServer& server);
};

} // namespace game_server
