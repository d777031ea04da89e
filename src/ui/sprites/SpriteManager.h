#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/ui/graphics/Image.h"
#include "gamedata/master/KindInformation.h"
#include "ui/sprites/Atlas.h"
#include "ui/sprites/SpriteEvents.h"

namespace GameLogic {
class IUserEquipment;
class UserEquipmentRow;
} // namespace GameLogic

namespace AppPlayerView {

// The atlas table and the sprite requests the screens make.
class SpriteManager {
public:
    static constexpr int32_t WeaponNumPerAtlas = 120;
    static constexpr int32_t ArmorNumPerAtlas = 120;

    static const std::map<Atlas, std::string>& AtlasPaths();
    // The table path, or null for a value not in the table.
    static const std::string* GetAtlasPath(Atlas atlas);

    // "/" + n with n = (resource id - 1) / 120 + 1 (truncating toward zero).
    static std::string WeaponAtlasSuffix(int32_t resourceId);
    // Armour type, "/", n.
    static std::string ArmorAtlasSuffix(int32_t armorType, int32_t resourceId);

    // The general request. The image and the callback may each be absent.
    static void GetSpriteAsync(Atlas atlas, const std::string& spriteName, engine::Image* image = nullptr,
                               const std::string& atlasSuffix = {}, SpriteEvents::OnFinishLoadSprite onFinish = nullptr,
                               bool setIsSetNativeSize = false);
    // "icon_skill_{0}" from InAppSkill.
    static void GetSkillIconSpriteAsync(int32_t skillId, engine::Image* image);
    // "banner_shop_{0}" from AssetBundleBannerShop, at native size.
    static void GetBannerShopSpriteAsync(const std::string& imageName, engine::Image* image);
    // "skit_unit_{0}" from AssetBundleSkitUnit, at native size.
    static void GetSkitUnitSpriteAsync(const std::string& imageName, engine::Image* image);
    // The icon of an owned weapon or armour; any other item sets nothing.
    static void GetEquipmentIconSpriteAsync(const GameLogic::UserEquipmentRow& equipment, engine::Image* image);
    static void GetEquipmentIconSpriteAsync(const GameLogic::IUserEquipment& equipment, engine::Image* image);
    // The icon of a weapon (6) or armour (7) master row; a missing row or another kind sets nothing.
    static void GetEquipmentIconSpriteAsync(GameLogic::KindInformation::Kind kind, int32_t equipmentId,
                                            engine::Image* image);

    static void GetWeaponIconSpriteAsync(const std::string& iconName, int32_t resourceId, engine::Image* image);
    static void GetArmorIconSpriteAsync(const std::string& iconName, int32_t armorType, int32_t resourceId,
                                        engine::Image* image);
};

} // namespace AppPlayerView
