#pragma once
#include <cstdint>

namespace GameLogic {

// The visible ailment state of a character.
enum class StatusAilmentType : int32_t { UNSPECIFIED = 0, Stun = 1, Slow = 2 };

} // namespace GameLogic
