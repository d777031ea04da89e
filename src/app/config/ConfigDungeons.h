#pragma once
#include <array>
#include <string_view>

#include "app/config/LayerEnums.h"

namespace App {

// Dungeon decoration and boost resource settings.
class ConfigDungeons {
public:
    static constexpr float BOSS_TARGET_LIGHTING_INTENSITY = 0.6f;
    // Followed by "/" and the theme or category.
    static constexpr std::string_view DUNGEON_DECO_RESOURCE_PATH = "Templates/Dungeon/DungeonDecos";
    static constexpr std::string_view DUNGEON_BOOST_RESOURCE_PATH = "Templates/Dungeon/DungeonBoosts";

    // Every theme: UNSPECIFIED 0, Theme001 1, Theme002 2, Theme003 3, Egypt 4.
    static constexpr std::array<GameLogic::DungeonThemeType, 5> DUNGEON_THEME_TYPES{
        GameLogic::DungeonThemeType{0}, GameLogic::DungeonThemeType{1}, GameLogic::DungeonThemeType{2},
        GameLogic::DungeonThemeType{3}, GameLogic::DungeonThemeType{4}};
    // Every category: None 0, FloorDeco1B 11, FloorDeco2B 12, Pillar1B 20, Obstacle1B 22,
    // WallCorner1B 41, WallEntrance2B 42, Wall1B 51.
    static constexpr std::array<GameLogic::DungeonDecoCategoryType, 8> DUNGEON_DECO_CATEGORY_TYPES{
        GameLogic::DungeonDecoCategoryType{0},  GameLogic::DungeonDecoCategoryType{11},
        GameLogic::DungeonDecoCategoryType{12}, GameLogic::DungeonDecoCategoryType{20},
        GameLogic::DungeonDecoCategoryType{22}, GameLogic::DungeonDecoCategoryType{41},
        GameLogic::DungeonDecoCategoryType{42}, GameLogic::DungeonDecoCategoryType{51}};
    // Decorations next to which boost boxes may appear: FloorDeco1B, FloorDeco2B, Obstacle1B, Pillar1B.
    static constexpr std::array<GameLogic::DungeonDecoCategoryType, 4>
        DUNGEON_DECO_CATEGORIES_AS_DUNGEON_BOOST_SPAWNPOINTS{
            GameLogic::DungeonDecoCategoryType{11}, GameLogic::DungeonDecoCategoryType{12},
            GameLogic::DungeonDecoCategoryType{22}, GameLogic::DungeonDecoCategoryType{20}};
};

} // namespace App
