#pragma once
#include <cstdint>

namespace game_server {

class GameServer;

// "Gacha/ShopLineup" and "Gacha/Roll": the lineups, and a roll that pays its option's cost
// (diamonds, free ones first; gold tickets; or a gacha ticket), draws each piece's rarity and
// then the piece from the option's server-side weight tables, and adds the pieces to the bag
// (to the present storage once the bag is full).
class GachaEndpoints {
public:
    // The rarity a multi roll's fixed pieces reach at least.
    static constexpr int64_t FIXED_MIN_RARITY = 4;
    // The bag's capacity while the account has no storage-limit row.
    static constexpr int64_t DEFAULT_BAG_LIMIT = 200;

    static void Register(GameServer& server);
};

} // namespace game_server
