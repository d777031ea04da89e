#pragma once
#include <cstdint>

namespace GameLogic {

// What dealt a hit; the damage rule only tells cleave hits from the others.
enum class DamageType : int32_t { UNSPECIFIED = 0, Melee = 1, Ranged = 2, Cleave = 3, Skill = 4 };

} // namespace GameLogic
