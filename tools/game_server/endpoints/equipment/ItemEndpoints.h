#pragma once

namespace game_server {

class GameServer;

// "Item/Use": spends the amount of the item and answers with the item table.
class ItemEndpoints {
public:
    static void Register(GameServer& server);
};

} // namespace game_server
