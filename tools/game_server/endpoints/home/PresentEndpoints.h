#pragma once

namespace game_server {

class GameServer;

// "Present/Receive": takes the named presents out of the box into the account. A present past
// its days in the box is dropped unreceived; equipment that does not fit the bag stays. A seeded
// present without "CreatedAt" is dated when the server starts.
class PresentEndpoints {
public:
    static void Register(GameServer& server);
};

} // namespace game_server
