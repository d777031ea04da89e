/*
 * Numbers the projectiles for use as table keys; a value-initialised id is NONE.
 */
#pragma once
#include <cstdint>

namespace GameLogic {

enum class ProjectileId : int32_t { NONE = 0, SlashShot = 1, HydroPumpWater = 2, Dragon_Fire = 3, Beam = 4 };

} // namespace GameLogic
