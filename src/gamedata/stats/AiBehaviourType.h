#pragma once
#include <cstdint>

namespace GameLogic {

// The AI a character uses in melee and at range.
enum class AiBehaviourType : int32_t { None = 0, HeroMelee = 1, HeroRanged = 2, MonsterMelee = 3, MonsterRanged = 4 };

} // namespace GameLogic
