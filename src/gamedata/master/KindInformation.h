#pragma once
#include <cstdint>

namespace GameLogic {

// Holder of the reward and object kind.
struct KindInformation {
    enum class Kind : int32_t {
        Coin = 1,
        Diamonds = 2,
        GoldTicket = 3,
        Item = 4,
        Unit = 5,
        Weapon = 6,
        Armor = 7,
        GachaTicket = 8,
        MissionUnlock = 9,
    };
};

} // namespace GameLogic
