/*
 * Loads the shipped weapon, text and build data through the application's own accessors and checks
 * that the expected entries exist. The fixture redirects the global resource root to the source
 * tree for each test and restores it afterwards. The weapon table is cached in a static, so it is
 * dropped on both sides of a test to keep one root's data from answering for another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/config/AppText.h"
#include "app/config/BuildResources.h"
#include "app/config/ConfigGameplay.h"
#include "app/config/WeaponTypeParameter.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"

namespace {

// The shipped assets under data/resources/, read through the same paths as the game.
struct ShippedAssets : ::testing::Test {
    // Member initialisers run before the constructor body, so this holds the old root before
    // SetRoot replaces it.
    std::filesystem::path previous = engine::Resources::Root();
    ShippedAssets() {
        engine::Resources::SetRoot(std::filesystem::path(SOURCE_DIR) / "data" / "resources");
        // Forces the next lookup to load from the root just set.
        App::ConfigGameplay::WEAPON_TYPE_PARAMETER.reset();
    }
    ~ShippedAssets() override {
        // Drops whatever table the test loaded, so that later tests do not see it under the
        // restored root.
        App::ConfigGameplay::WEAPON_TYPE_PARAMETER.reset();
        engine::Resources::SetRoot(previous);
    }
};

} // namespace

TEST_F(ShippedAssets, WeaponTypesHaveARecordEach) {
    // Capturing starts before the first lookup, because that lookup loads the table and any load
    // message must be caught.
    LogCapture log;
    for (int type : {1, 2, 3}) {
        const auto* data = App::ConfigGameplay::GetWeaponTypeParameterData(type);
        ASSERT_TRUE(data) << type;
        EXPECT_EQ(data->Type, type);
        EXPECT_GT(data->AttackSpeed, 0.0f);
        EXPECT_LE(data->AttackSpeed, App::ConfigGameplay::ATTACKS_PER_SECOND_CAP);
        EXPECT_GT(data->AttackRange, 0.0f);
        EXPECT_FALSE(data->GetAttackSpeedString().empty());
    }
    EXPECT_EQ(App::ConfigGameplay::GetWeaponTypeParameterData(4), nullptr);
    EXPECT_EQ(App::ConfigGameplay::GetWeaponTypeParameterData(1)->GetAttackSpeedString(), "125");
    EXPECT_EQ(App::ConfigGameplay::GetWeaponTypeParameterData(3)->GetAttackRangeString(), "150");
    EXPECT_TRUE(log.Lines().empty());
}

// A missing asset is logged once and reads as a table without a list.
TEST_F(ShippedAssets, AMissingWeaponTypeAssetIsLoggedOnce) {
    // This must come before any lookup: the constructor has emptied the cache, so the first lookup
    // tries the missing folder. The destructor still restores the original root.
    engine::Resources::SetRoot(std::filesystem::path(SOURCE_DIR) / "data" / "no-such-folder");
    LogCapture log;
    EXPECT_EQ(App::ConfigGameplay::GetWeaponTypeParameterData(1), nullptr);
    EXPECT_EQ(App::ConfigGameplay::GetWeaponTypeParameterData(2), nullptr);
    // Two lookups but one line: the failed load is remembered, so the second lookup does not try
    // again.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ShippedAssets, TextListsNameEveryWeaponEffectAndConditionType) {
    const App::AppText& weapons = App::AppText::Cached(App::AppText::WEAPON_TEXT_PATH);
    for (int id = 1; id <= 3; ++id) EXPECT_FALSE(weapons.GetText("WEAPON_TYPE_" + std::to_string(id)).empty()) << id;
    EXPECT_EQ(weapons.GetText("WEAPON_TYPE_1"), "剣");

    const App::AppText& effects = App::AppText::Cached(App::AppText::EFFECT_TEXT_PATH);
    for (int id = 1; id <= 23; ++id) EXPECT_FALSE(effects.GetText("EFFECT_TYPE_" + std::to_string(id)).empty()) << id;
    for (int id = 1; id <= 8; ++id) EXPECT_FALSE(effects.GetText("CONDITION_TYPE_" + std::to_string(id)).empty()) << id;
    // An unknown key yields an empty string, which is why the loops above test for non-empty text.
    EXPECT_EQ(effects.GetText("EFFECT_TYPE_24"), "");
}

TEST_F(ShippedAssets, BuildManifestIsReadByItsResourceName) {
    LogCapture log;
    App::BuildResources build;
    EXPECT_EQ(build.GetCloudBuildManifest().scmBranch, "main");
    // A full Git SHA-1 commit id is 40 hexadecimal digits.
    EXPECT_EQ(build.getCommitId().size(), 40u);
    EXPECT_EQ(build.getPrettyCommitId().size(), 9u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(build.getBuildInfoDescription().rfind("Version: 0.0.1-#", 0), 0u);
    EXPECT_TRUE(log.Lines().empty());
}
