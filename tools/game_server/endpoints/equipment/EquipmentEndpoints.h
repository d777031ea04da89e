#pragma once
#include <cstdint>

namespace game_server {

class GameServer;

// "Equipment/Reinforcement": raises the piece named by its drop count and kind (6 weapon,
// 7 armour) to the level after, when the wallet holds the coins that costs (the client's own
// level-up cost over the levels in between, from the reinforcement constant of the piece's kind,
// armour type and rarity); takes the coins and answers with the wallet, both equipment tables
// and the drop counter.
class EquipmentEndpoints {
public:
    static constexpr int32_t REFUSED_CODE = 106002;

    static void Register(GameServer& server);
};

} // namespace game_server
