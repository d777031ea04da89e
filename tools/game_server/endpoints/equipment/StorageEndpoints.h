#pragma once

namespace game_server {

class GameServer;

// The storage endpoints: selling pieces ("Storage/EquipmentSale"), moving them between bag and
// home ("Storage/ToBag", "Storage/ToHome") and marking favourites ("Storage/UpdateFavorite").
// Each answers with both equipment tables whole, the sale also with the wallet it paid into.
class StorageEndpoints {
public:
    static void Register(GameServer& server);
};

} // namespace game_server
