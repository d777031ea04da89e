#pragma once
#include <string_view>

namespace GameLogic::detail {

// The model resource folders of the gameplay configuration.
inline constexpr std::string_view UNIT_RESOURCE_PATH = "Unit";
inline constexpr std::string_view ENEMY_RESOURCE_PATH = "Enemy";
inline constexpr std::string_view BOSS_RESOURCE_PATH = "Boss";
inline constexpr std::string_view WEAPON_RESOURCE_PATH = "Weapon";
inline constexpr std::string_view ARMOR_RESOURCE_PATH = "Armor";

} // namespace GameLogic::detail
