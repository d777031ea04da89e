/*
 * Maps atlas values to names and paths, and turns the screens' icon and banner requests into calls
 * to the downloader. The specific methods build a sprite name and, for equipment, a numbered atlas
 * suffix, then pass through GetSpriteAsync, which builds and starts the request. The equipment
 * overloads first work out whether they have a weapon or an armour, from the object's type or from
 * a kind and a master row. The tables are constant statics built on first use, so requests keep no
 * state here.
 */
#include "ui/sprites/SpriteManager.h"

#include "gamedata/Master.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gamedata/user/MasterRowCache.h"
#include "ui/sprites/SpriteAssetBundleDownloader.h"

namespace AppPlayerView {

const char* AtlasName(Atlas atlas) {
    // Indexed by the enum's number, so the order must match Atlas exactly, from 0 to 17. A new
    // Atlas member needs its name at the same position.
    static const char* const kNames[] = {"InAppNone",
                                         "InAppCommon",
                                         "InAppDungeon",
                                         "InAppDungeonDead",
                                         "InAppGacha",
                                         "InAppItem",
                                         "InAppSkill",
                                         "InAppMyset",
                                         "AssetBundleIconWeapon",
                                         "AssetBundleIconArmor",
                                         "AssetBundleBannerGacha",
                                         "AssetBundleBannerHome",
                                         "AssetBundleBannerShop",
                                         "AssetBundleIconShop",
                                         "AssetBundleDungeonSelect",
                                         "AssetBundleDungeonSelectGameBg",
                                         "AssetBundleGameSelect",
                                         "AssetBundleSkitUnit"};
    const auto i = static_cast<int32_t>(atlas);
    // Both ends are checked because a cast can give an Atlas any number, including a negative one.
    if (i >= 0 && i < static_cast<int32_t>(std::size(kNames))) return kNames[i];
    // Keeps the text alive after the return. The pointer holds until the next out-of-range call on
    // the same thread, so copy the text if it must last longer; the value 99 gives "99".
    static thread_local std::string number;
    number = std::to_string(i);
    return number.c_str();
}

const std::map<Atlas, std::string>& SpriteManager::AtlasPaths() {
    // Each value is a prefix to which the request's suffix is added as it stands. The weapon path
    // has no final "/", so its suffix starts with one; the armour path ends in "icon_armor_", so
    // its suffix starts with the armour type. A new atlas needs an entry here, or its requests end
    // with a null sprite.
    static const std::map<Atlas, std::string> paths{
        {Atlas::InAppNone, "sprites/"},
        {Atlas::InAppCommon, "sprites/01_inapp/01_common/common"},
        {Atlas::InAppDungeon, "sprites/01_inapp/02_dungeon/dungeon"},
        {Atlas::InAppDungeonDead, "sprites/01_inapp/02_dungeon/dead/"},
        {Atlas::InAppGacha, "sprites/01_inapp/03_gacha/gacha"},
        {Atlas::InAppItem, "sprites/01_inapp/04_item/item"},
        {Atlas::InAppSkill, "sprites/01_inapp/05_skill/skill"},
        {Atlas::InAppMyset, "sprites/01_inapp/10_myset/myset"},
        {Atlas::AssetBundleIconWeapon, "sprites/02_assetbundle/01_icon_weapon"},
        {Atlas::AssetBundleIconArmor, "sprites/02_assetbundle/02_icon_armor/icon_armor_"},
        {Atlas::AssetBundleBannerGacha, "sprites/02_assetbundle/03_banner_gacha/banner_gacha"},
        {Atlas::AssetBundleBannerHome, "sprites/02_assetbundle/04_banner_home/banner_home"},
        {Atlas::AssetBundleBannerShop, "sprites/02_assetbundle/05_banner_shop/banner_shop"},
        {Atlas::AssetBundleIconShop, "sprites/02_assetbundle/06_icon_shop/icon_shop"},
        {Atlas::AssetBundleDungeonSelect, "sprites/02_assetbundle/07_dungeon_select/dungeon_select"},
        {Atlas::AssetBundleDungeonSelectGameBg, "sprites/02_assetbundle/07_dungeon_select/game_bg"},
        {Atlas::AssetBundleGameSelect, "sprites/02_assetbundle/07_dungeon_select/game_select"},
        {Atlas::AssetBundleSkitUnit, "sprites/02_assetbundle/08_skit_unit/skit_unit"},
    };
    return paths;
}

const std::string* SpriteManager::GetAtlasPath(Atlas atlas) {
    const auto& paths = AtlasPaths();
    auto it = paths.find(atlas);
    // Points into the static map, which is const and lives until the program exits, so callers may
    // keep the pointer.
    return it == paths.end() ? nullptr : &it->second;
}

std::string SpriteManager::WeaponAtlasSuffix(int32_t resourceId) {
    // Ids count from 1, hence the shift by one before dividing: 1 to 120 give "/1" and 121 gives
    // 120 / 120 + 1 = "/2", so the full path is "sprites/02_assetbundle/01_icon_weapon/2". Without
    // the shift, 120 would land in the second atlas.
    return "/" + std::to_string((resourceId - 1) / WeaponNumPerAtlas + 1);
}

std::string SpriteManager::ArmorAtlasSuffix(int32_t armorType, int32_t resourceId) {
    // Type 3 with id 240 gives 239 / 120 + 1 = 2, so the suffix is "3/2" and the full path ends in
    // "icon_armor_3/2". Numbering starts again at 1 for each armour type.
    return std::to_string(armorType) + "/" + std::to_string((resourceId - 1) / ArmorNumPerAtlas + 1);
}

void SpriteManager::GetSpriteAsync(Atlas atlas, const std::string& spriteName, engine::Image* image,
                                   const std::string& atlasSuffix, SpriteEvents::OnFinishLoadSprite onFinish,
                                   bool setIsSetNativeSize) {
    // The builder is a temporary that Create copies into the request, so nothing here has to
    // outlive the call. When the sprite is already on the device, onFinish runs before this method
    // returns.
    SpriteAssetBundleDownloader::Builder(atlas, spriteName)
        .SetAtlasSuffix(atlasSuffix)
        .SetAttachedImage(image)
        .SetOnFinish(std::move(onFinish))
        .SetIsSetNativeSize(setIsSetNativeSize)
        .Create();
}

void SpriteManager::GetSkillIconSpriteAsync(int32_t skillId, engine::Image* image) {
    // Skill 12 asks for "icon_skill_12". The image keeps its own size, as the native-size flag
    // stays at its default of false.
    GetSpriteAsync(Atlas::InAppSkill, "icon_skill_" + std::to_string(skillId), image);
}

void SpriteManager::GetBannerShopSpriteAsync(const std::string& imageName, engine::Image* image) {
    // The empty suffix leaves the table path as the whole atlas path. The final true resizes the
    // image to the banner, so layout that depends on its size can change once the sprite arrives.
    GetSpriteAsync(Atlas::AssetBundleBannerShop, "banner_shop_" + imageName, image, {}, nullptr, true);
}

void SpriteManager::GetSkitUnitSpriteAsync(const std::string& imageName, engine::Image* image) {
    GetSpriteAsync(Atlas::AssetBundleSkitUnit, "skit_unit_" + imageName, image, {}, nullptr, true);
}

void SpriteManager::GetWeaponIconSpriteAsync(const std::string& iconName, int32_t resourceId, engine::Image* image) {
    // The id only picks the atlas; the sprite inside it is found by iconName, so the two must
    // belong to the same weapon.
    GetSpriteAsync(Atlas::AssetBundleIconWeapon, iconName, image, WeaponAtlasSuffix(resourceId));
}

void SpriteManager::GetArmorIconSpriteAsync(const std::string& iconName, int32_t armorType, int32_t resourceId,
                                            engine::Image* image) {
    GetSpriteAsync(Atlas::AssetBundleIconArmor, iconName, image, ArmorAtlasSuffix(armorType, resourceId));
}

void SpriteManager::GetEquipmentIconSpriteAsync(const GameLogic::UserEquipmentRow& equipment, engine::Image* image) {
    // The stored type decides the atlas, as the base row is not asked for a kind. If neither cast
    // fits, no request starts and an earlier request on the image keeps its ownership.
    if (const auto* weapon = dynamic_cast<const GameLogic::UserWeaponDefs::Data*>(&equipment)) {
        GetWeaponIconSpriteAsync(weapon->GetIconName(), weapon->GetResourceId(), image);
    } else if (const auto* armor = dynamic_cast<const GameLogic::UserArmorDefs::Data*>(&equipment)) {
        GetArmorIconSpriteAsync(armor->GetIconName(), static_cast<int32_t>(armor->GetArmorType()),
                                armor->GetResourceId(), image);
    }
}

void SpriteManager::GetEquipmentIconSpriteAsync(const GameLogic::IUserEquipment& equipment, engine::Image* image) {
    // The dereferenced row has the static type UserEquipmentRow, so this picks the overload above
    // rather than calling itself. Equipment that is not such a row is ignored.
    if (const auto* row = dynamic_cast<const GameLogic::UserEquipmentRow*>(&equipment))
        GetEquipmentIconSpriteAsync(*row, image);
}

void SpriteManager::GetEquipmentIconSpriteAsync(GameLogic::KindInformation::Kind kind, int32_t equipmentId,
                                                engine::Image* image) {
    using Kind = GameLogic::KindInformation::Kind;
    GameLogic::Master* master = GameLogic::detail::RegisteredMaster();
    // With no master data registered there is no row to take an icon name from, so the image stays
    // as it is.
    if (!master) return;
    // The kind must be known before the lookup, because the id is only searched for in that kind's
    // own table.
    if (kind == Kind::Armor) {
        const auto* table = master->GetTable<GameLogic::Armor>();
        // A missing table and a missing row both come out as null here, and then no request
        // starts.
        if (auto row = table ? table->GetData(equipmentId) : nullptr)
            GetArmorIconSpriteAsync(row->GetIconName(), static_cast<int32_t>(row->GetArmorType()), row->GetResourceId(),
                                    image);
    } else if (kind == Kind::Weapon) {
        const auto* table = master->GetTable<GameLogic::Weapon>();
        if (auto row = table ? table->GetData(equipmentId) : nullptr)
            GetWeaponIconSpriteAsync(row->GetIconName(), row->GetResourceId(), image);
    }
}

} // namespace AppPlayerView
