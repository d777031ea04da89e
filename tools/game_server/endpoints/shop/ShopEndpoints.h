#pragma once

namespace game_server {

class GameServer;

// The item shop ("Shop/ItemLineup", its purchase) and the store ("Shop/StoreItemLineup" and the
// three steps of a purchase). An item-shop purchase pays diamonds (free ones first) or gold
// tickets and puts the items in the present box. A store purchase is announced, then its
// receipt is checked with the fake store and delivered once: the diamonds into the wallet, a
// pack's pieces into the bag and its other rewards into the present box.
class ShopEndpoints {
public:
    static void Register(GameServer& server);
};

} // namespace game_server
