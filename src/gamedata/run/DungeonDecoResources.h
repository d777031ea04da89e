#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/config/LayerEnums.h"
#include "gamedata/run/DungeonDecoCategoryType.h"
#include "gamedata/run/DungeonThemeType.h"

namespace GameLogic {

// The decoration templates of each dungeon theme, by category, listed from the resource store
// once per theme and shared by all runs.
class DungeonDecoResources {
public:
    // Lists the theme's folders "Templates/Dungeon/DungeonDecos/<theme>/<category>" for every
    // category (None included); nothing when the theme is already listed.
    static void LoadTheme(DungeonThemeType theme);
    static bool ThemeLoaded(DungeonThemeType theme);
    // One resource path of the theme and category, chosen uniformly at random; nothing when the
    // list is empty or the theme is not listed.
    static std::optional<std::string> GetRandomDeco(DungeonThemeType theme, DungeonDecoCategoryType category);
    static void ReleaseTheme(DungeonThemeType theme);
    static void ResetTheme();

    static constexpr const char* DECO_ROOT = "Templates/Dungeon/DungeonDecos";

private:
    using CategoryMap = std::unordered_map<DungeonDecoCategoryType, std::vector<std::string>, App::EnumValueHash>;
    static inline std::unordered_map<DungeonThemeType, CategoryMap, App::EnumValueHash> s_decosPerThemePerCategory;
    // Room for every theme value from the start.
    static inline std::vector<DungeonThemeType> s_loadedThemes = [] {
        std::vector<DungeonThemeType> themes;
        themes.reserve(5);
        return themes;
    }();
};

} // namespace GameLogic
