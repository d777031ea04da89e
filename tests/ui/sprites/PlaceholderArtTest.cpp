/*
 * Generates placeholder atlases from the sample master data into a temporary folder, makes that
 * folder the art root, and looks up the icon of each weapon, armour and skill through the game's
 * own sprite lookup. A row whose icon or atlas name does not match what the generator planned
 * fails under its icon name. The art root and the sprite cache are shared by the process, so both
 * are reset around the lookups.
 */
#include <gtest/gtest.h>

#include "atlas_gen/PlaceholderAtlases.h"
#include "engine/media/MediaAssets.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "platform/Files.h"
#include "support/TempDir.h"
#include "ui/sprites/SpriteAssetBundleDownloader.h"
#include "ui/sprites/SpriteLoader.h"
#include "ui/sprites/SpriteManager.h"

using namespace AppPlayerView;

namespace {

// Every icon of the sample data is found in the generated placeholder atlases.
TEST(PlaceholderArt, CoversEveryIconOfTheSampleData) {
    TempDir art;
    const std::filesystem::path sample = std::filesystem::path(SOURCE_DIR) / "data/sample";
    atlas_gen::PlaceholderAtlases::Plan plan;
    std::string error;
    ASSERT_TRUE(atlas_gen::PlaceholderAtlases::PlanFromSample(sample, plan, &error)) << error;
    ASSERT_TRUE(atlas_gen::PlaceholderAtlases::Write(plan, art.Path(), "", &error)) << error;
    // Kept so that the last line can put the process-wide root back.
    const auto defaultArt = engine::MediaAssets::ArtRoot();
    engine::MediaAssets::SetArtRoot(art.Path());
    // A sprite cached earlier would answer the lookup without the new atlases being read.
    SpriteLoader::ClearSprite();

    auto weapons = GameLogic::Weapon::ParseRows(*platform::Files::ReadText(sample / "Weapons.json"), "w");
    auto armors = GameLogic::Armor::ParseRows(*platform::Files::ReadText(sample / "Armors.json"), "a");
    auto skills = GameLogic::ActiveSkill::ParseRows(*platform::Files::ReadText(sample / "ActiveSkills.json"), "s");
    ASSERT_TRUE(weapons && armors && skills);
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(weapons->empty());
    // Weapons are spread over numbered atlases by resource id, so the same suffix rule as in the
    // game picks the atlas: id 121 is looked for in "/2".
    for (const auto& w : *weapons)
        EXPECT_TRUE(SpriteAssetBundleDownloader::GetSprite(
            Atlas::AssetBundleIconWeapon, SpriteManager::WeaponAtlasSuffix(w->GetResourceId()), w->GetIconName()))
            << w->GetIconName();
    for (const auto& a : *armors)
        EXPECT_TRUE(SpriteAssetBundleDownloader::GetSprite(
            Atlas::AssetBundleIconArmor,
            SpriteManager::ArmorAtlasSuffix(static_cast<int32_t>(a->GetArmorType()), a->GetResourceId()),
            a->GetIconName()))
            << a->GetIconName();
    // Skills share one atlas and need no suffix. The width also pins the cell size the generator
    // gives them.
    for (const auto& s : *skills) {
        auto sprite = SpriteAssetBundleDownloader::GetSprite(Atlas::InAppSkill, "", s->GetSkillIconName());
        ASSERT_TRUE(sprite) << s->GetSkillIconName();
        EXPECT_EQ(sprite->rect.width, 128.0f);
    }
    // The picture is written beside each index.
    for (const auto& [path, names] : plan) EXPECT_TRUE(platform::Files::IsFile(art.Path() / (path + ".png"))) << path;

    // Cached sprites came from the temporary folder, so they are dropped before the root changes
    // back.
    SpriteLoader::ClearSprite();
    engine::MediaAssets::SetArtRoot(defaultArt);
}

} // namespace
