#pragma once
#include <cstdint>

namespace GameLogic {

// What opens a boost box.
enum class DungeonBoostActivationType : int32_t { None = 0, DestructibleHit = 1 };

} // namespace GameLogic
