/*
 * Tells the three enemy kinds apart; numbering starts at 1, so a zero-initialised value matches
 * none.
 */
#pragma once
#include <cstdint>

namespace GameLogic {

enum class EnemyType : int32_t { Enemy = 1, RareEnemy = 2, Boss = 3 };

} // namespace GameLogic
