/*
 * Fills and serves a process-wide cache of decoration paths, keyed by theme and then by category.
 * A theme must be loaded before a path can be drawn from it, and it stays cached until it is
 * released or everything is reset. The map holds the paths and a separate list records the loaded
 * themes, so both are changed together.
 */
#include "gamedata/run/DungeonDecoResources.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/Log.h"
#include "foundation/collections/ListUtil.h"
#include "foundation/json_and_resources/ResourceUtil.h"

namespace GameLogic {

void DungeonDecoResources::LoadTheme(DungeonThemeType theme) {
    if (ThemeLoaded(theme)) {
        return;
    }
    // The null fallback comes back for a value without a described enumerator, such as 9.
    const char* themeName = boost::describe::enum_to_string(theme, nullptr);
    CategoryMap& categories = s_decosPerThemePerCategory[theme];
    categories.clear();
    if (!themeName) {
        engine::Log::Error("DungeonDecoResources: no decoration folder for the theme " +
                           std::to_string(static_cast<int32_t>(theme)));
    } else {
        // The enumerators are described in value order.
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<DungeonDecoCategoryType>>([&](auto category) {
            const std::string folder = std::string(DECO_ROOT) + "/" + themeName + "/" + category.name;
            // The index operator creates the list even when the folder yields no asset, which is
            // why GetRandomDeco also tests for an empty one.
            std::vector<std::string>& paths = categories[category.value];
            for (const auto& asset : ResourceUtil::LoadResourcesAtPath(folder)) {
                paths.push_back(folder + "/" + asset.name);
            }
        });
    }
    // A theme without a name is recorded too, so its error is logged once and later calls return
    // early.
    s_loadedThemes.push_back(theme);
}

bool DungeonDecoResources::ThemeLoaded(DungeonThemeType theme) {
    const auto& loaded = s_loadedThemes;
    return std::find(loaded.begin(), loaded.end(), theme) != loaded.end();
}

std::optional<std::string> DungeonDecoResources::GetRandomDeco(DungeonThemeType theme,
                                                               DungeonDecoCategoryType category) {
    auto& decos = s_decosPerThemePerCategory;
    auto themeAt = decos.find(theme);
    if (themeAt == decos.end() || !ThemeLoaded(theme)) {
        engine::Log::Error("DungeonDecoResources: decorations asked of a theme not loaded: " +
                           std::to_string(static_cast<int32_t>(theme)));
        return std::nullopt;
    }
    auto categoryAt = themeAt->second.find(category);
    // Unlike a theme that is not loaded, a category without decorations is an ordinary case and is
    // not logged.
    if (categoryAt == themeAt->second.end() || categoryAt->second.empty()) {
        return std::nullopt;
    }
    return ListUtil::GetRandomValueFromList(categoryAt->second);
}

void DungeonDecoResources::ReleaseTheme(DungeonThemeType theme) {
    if (!ThemeLoaded(theme)) {
        return;
    }
    s_decosPerThemePerCategory.erase(theme);
    std::erase(s_loadedThemes, theme);
}

void DungeonDecoResources::ResetTheme() {
    s_decosPerThemePerCategory.clear();
    s_loadedThemes.clear();
}

} // namespace GameLogic
