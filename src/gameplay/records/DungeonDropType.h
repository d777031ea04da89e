#pragma once
#include <cstdint>

namespace GameLogic {

// Where an equipment drop comes from.
enum class DungeonDropType : int32_t { NormalReward = 0, BackgroundReward = 1 };

} // namespace GameLogic
