/*
 * Checks the decoration lists that DungeonDecoResources keeps per theme, and the fixed tables of
 * CharacterTemplateData. The fixture writes a small folder tree and makes it the resource root;
 * LoadTheme lists its category folders, GetRandomDeco picks from those lists, and ReleaseTheme
 * forgets them. The root and the loaded themes are shared by the whole process, so they are reset
 * before and after each fixture test. A scripted random source fixes the picks and records the
 * ranges asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "gamedata/GamedataTestSupport.h"
#include "engine/Resources.h"
#include "gamedata/run/CharacterTemplateData.h"
#include "gamedata/run/DungeonDecoResources.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"
#include "support/LogCapture.h"

using namespace GameLogic;

namespace {

// A resource root with Egypt decorations in two categories, forgotten again afterwards.
class DecoFolder : public ::testing::Test {
protected:
    // The old root has to be read here, before SetRoot() below replaces it, or the destructor
    // could not restore it.
    DecoFolder() : m_previous(engine::Resources::Root()) {
        const auto egypt = m_folder.Path() / "Templates" / "Dungeon" / "DungeonDecos" / "Egypt";
        gamedata_test::WriteText(egypt / "Pillar1B" / "pillar_a.txt", "a");
        gamedata_test::WriteText(egypt / "Pillar1B" / "pillar_b.txt", "b");
        gamedata_test::WriteText(egypt / "Wall1B" / "wall.txt", "w");
        engine::Resources::SetRoot(m_folder.Path());
        DungeonDecoResources::ResetTheme();
    }
    // Runs before the members are destroyed, so the root no longer points into the temporary
    // folder when that object goes away.
    ~DecoFolder() override {
        DungeonDecoResources::ResetTheme();
        engine::Resources::SetRoot(m_previous);
    }

    gamedata_test::TempFolder m_folder;
    std::filesystem::path m_previous;
};

} // namespace

TEST_F(DecoFolder, AThemeListsEachCategoryFolderOnce) {
    EXPECT_FALSE(DungeonDecoResources::ThemeLoaded(DungeonThemeType::Egypt));
    DungeonDecoResources::LoadTheme(DungeonThemeType::Egypt);
    EXPECT_TRUE(DungeonDecoResources::ThemeLoaded(DungeonThemeType::Egypt));
    EXPECT_FALSE(DungeonDecoResources::ThemeLoaded(DungeonThemeType::Theme001));

    auto random = std::make_shared<platform::ScriptedRandom>();
    platform::Random::ScopedGlobal scope(random);
    // The numbers are indexes into the category's list: 1 picks pillar_b, then 0 picks pillar_a.
    // The result is the resource path without the .txt ending.
    random->Ints({1, 0});
    EXPECT_EQ(DungeonDecoResources::GetRandomDeco(DungeonThemeType::Egypt, DungeonDecoCategoryType::Pillar1B),
              "Templates/Dungeon/DungeonDecos/Egypt/Pillar1B/pillar_b");
    EXPECT_EQ(DungeonDecoResources::GetRandomDeco(DungeonThemeType::Egypt, DungeonDecoCategoryType::Pillar1B),
              "Templates/Dungeon/DungeonDecos/Egypt/Pillar1B/pillar_a");
    // The pick is uniform over the category's list.
    EXPECT_EQ(random->IntCalls()[0], std::make_pair(0, 2));
    EXPECT_EQ(DungeonDecoResources::GetRandomDeco(DungeonThemeType::Egypt, DungeonDecoCategoryType::Wall1B),
              "Templates/Dungeon/DungeonDecos/Egypt/Wall1B/wall");
    // Categories without a folder, None included, are listed empty.
    EXPECT_EQ(DungeonDecoResources::GetRandomDeco(DungeonThemeType::Egypt, DungeonDecoCategoryType::None),
              std::nullopt);
    EXPECT_EQ(DungeonDecoResources::GetRandomDeco(DungeonThemeType::Egypt, DungeonDecoCategoryType::Obstacle1B),
              std::nullopt);

    // Listing again changes nothing, even when the store has changed.
    gamedata_test::WriteText(m_folder.Path() / "Templates/Dungeon/DungeonDecos/Egypt/Wall1B/wall2.txt", "x");
    DungeonDecoResources::LoadTheme(DungeonThemeType::Egypt);
    // One number for the pick from the old list and one for the pick after the theme has been
    // loaded again.
    random->Ints({0, 0});
    EXPECT_EQ(DungeonDecoResources::GetRandomDeco(DungeonThemeType::Egypt, DungeonDecoCategoryType::Wall1B),
              "Templates/Dungeon/DungeonDecos/Egypt/Wall1B/wall");
    // The range still covers a single entry although wall2.txt is already on disk, so the second
    // LoadTheme() did not read the folder again.
    EXPECT_EQ(random->IntCalls().back(), std::make_pair(0, 1));

    // Released, the theme is listed anew on the next load.
    DungeonDecoResources::ReleaseTheme(DungeonThemeType::Egypt);
    EXPECT_FALSE(DungeonDecoResources::ThemeLoaded(DungeonThemeType::Egypt));
    DungeonDecoResources::LoadTheme(DungeonThemeType::Egypt);
    // The result is ignored; what matters is the range of the draw, which now covers both wall
    // files.
    DungeonDecoResources::GetRandomDeco(DungeonThemeType::Egypt, DungeonDecoCategoryType::Wall1B);
    EXPECT_EQ(random->IntCalls().back(), std::make_pair(0, 2));
}

TEST_F(DecoFolder, ANotLoadedThemeGivesNothingWithALogLine) {
    LogCapture log;
    // A theme that was never loaded and a category that is empty both give nullopt, so the result
    // alone does not tell them apart; ThemeLoaded() does.
    EXPECT_EQ(DungeonDecoResources::GetRandomDeco(DungeonThemeType::Theme002, DungeonDecoCategoryType::Wall1B),
              std::nullopt);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    // A theme value without a folder name is listed empty.
    DungeonDecoResources::LoadTheme(static_cast<DungeonThemeType>(9));
    // A theme counts as loaded once it has been listed, even if the listing found nothing.
    EXPECT_TRUE(DungeonDecoResources::ThemeLoaded(static_cast<DungeonThemeType>(9)));
    EXPECT_EQ(DungeonDecoResources::GetRandomDeco(static_cast<DungeonThemeType>(9), DungeonDecoCategoryType::Wall1B),
              std::nullopt);
}

TEST(CharacterTemplateData, TheHeroAndTheMonsterModelsHaveTheirAnimators) {
    const auto& map = CharacterTemplateData::k_characterTemplateData;
    EXPECT_EQ(map.size(), 8u);
    // Looked up with contains(), since at() throws for a key that is not in the map.
    EXPECT_FALSE(map.contains(CharacterTemplate::UNSPECIFIED));
    EXPECT_EQ(map.at(CharacterTemplate::Tobble).AnimatorComponent, "PlayerView.TobbleCharacterAnimator");
    // Seven values with the enemy animator, plus the hero with his own, make up the eight entries
    // counted above, so the map holds nothing else.
    for (int t = 2; t <= 8; ++t) {
        EXPECT_EQ(map.at(static_cast<CharacterTemplate>(t)).AnimatorComponent, "PlayerView.EnemyCharacterAnimator");
    }
    EXPECT_EQ(CharacterTemplateData::PERSISTENT_CHARACTER_TEMPLATES.size(), 1u);
    EXPECT_EQ(CharacterTemplateData::PERSISTENT_CHARACTER_TEMPLATES.at(CharacterTemplate::Tobble), 1);
}
