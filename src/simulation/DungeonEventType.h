#pragma once
#include <cstdint>

namespace GameLogic {

// The seasonal variant of a run's boost boxes and room views.
enum class DungeonEventType : int32_t { None = 0, Halloween = 1, Christmas = 2 };

} // namespace GameLogic
