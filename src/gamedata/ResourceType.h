#pragma once
#include <cstdint>

namespace GameLogic {

// The wallet's fields.
enum class ResourceType : int32_t { Coin = 0, FreeDiamond = 1, PaidDiamond = 2, GoldTicket = 3 };

} // namespace GameLogic
