#pragma once
#include <cstdint>

namespace GameLogic {

// The buff a boost box could carry.
enum class PerkType : int32_t {
    NONE = 0,
    DungeonBoostEnrageEnemies = 1,
    DungeonBoostExplosion = 2,
    DungeonBoostFrost = 3,
    DungeonBoostPoison = 4,
    DungeonBoostStun = 5,
};

} // namespace GameLogic
