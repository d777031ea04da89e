#pragma once
#include <cstdint>

namespace AppPlayerView {

// The named sprite atlases. InApp atlases ship with the app; AssetBundle ones are downloaded.
enum class Atlas : int32_t {
    InAppNone = 0,
    InAppCommon = 1,
    InAppDungeon = 2,
    InAppDungeonDead = 3,
    InAppGacha = 4,
    InAppItem = 5,
    InAppSkill = 6,
    InAppMyset = 7,
    AssetBundleIconWeapon = 8,
    AssetBundleIconArmor = 9,
    AssetBundleBannerGacha = 10,
    AssetBundleBannerHome = 11,
    AssetBundleBannerShop = 12,
    AssetBundleIconShop = 13,
    AssetBundleDungeonSelect = 14,
    AssetBundleDungeonSelectGameBg = 15,
    AssetBundleGameSelect = 16,
    AssetBundleSkitUnit = 17,
};

// The member's name ("InAppSkill"), or its number for a value outside the enumeration.
const char* AtlasName(Atlas atlas);

} // namespace AppPlayerView
