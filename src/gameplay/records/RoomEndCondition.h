#pragma once
#include <cstdint>

namespace GameLogic {

// How a floor ended.
enum class RoomEndCondition : int32_t { COMPLETION = 0, FAIL = 1 };

} // namespace GameLogic
