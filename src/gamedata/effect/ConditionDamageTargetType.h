#pragma once
#include <cstdint>

namespace GameLogic {

// The condition values of the hit- and kill-related conditions: which character they accept.
enum class ConditionDamageTargetType : int32_t { All = 0, Enemy = 1, Mob = 2, Boss = 3 };

} // namespace GameLogic
