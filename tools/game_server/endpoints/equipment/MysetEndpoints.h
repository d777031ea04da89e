#pragma once

namespace game_server {

class GameServer;

// The Myset endpoints: choosing the main Myset ("Myset/SetMain") and uploading edited ones
// ("Myset/Update"); both answer with every Myset.
class MysetEndpoints {
public:
    static void Register(GameServer& server);
};

} // namespace game_server
