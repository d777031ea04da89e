#include <gtest/gtest.h>

#include "GamedataTestSupport.h"
#include "gamedata/TableKey.h"

using namespace GameLogic;

TEST(TableName, PluralRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"Weapon", "Weapons"},         {"Enemy", "Enemies"},           {"Boss", "Bosses"},
        {"DungeonHierarchy", "DungeonHierarchies"}, {"UnitLevelStatus", "UnitLevelStatuses"},
        {"UserGachaTickets", "UserGachaTicketses"}, {"Key", "Keys"},   {"Day", "Days"},
        {"Knife", "Knives"},           {"Leaf", "Leaves"},             {"Hero", "Heroes"},
        {"Box", "Boxes"},              {"Brush", "Brushes"},           {"Match", "Matches"},
        {"Skyway", "Skywaies"},        {"UserMissionDailies", "UserMissionDailieses"},
    };
    for (const auto& [word, plural] : cases) {
        EXPECT_EQ(detail::TableNameOf(word), plural) << word;
    }
}

TEST(TableName, TheFortyMasterTablesInRegistryOrder) {
    gamedata_test::SampleResources resources;
    Master master(nullptr);
    const char* expected[] = {
        "Units", "UnitEquipmentGroups", "UnitInitialMysets", "UnitLevelStatuses", "Items",
        "MissionSpecialUnlockItems", "Weapons", "Armors", "EquipmentReinforcementConstants", "Effects",
        "EffectGroups", "EnchantSkills", "EnchantSkillGroups", "EquipmentEnchantSkills", "ActiveSkills",
        "UnitSkillTrees", "ActiveSkillLevelStatuses", "Dungeons", "DungeonStatuses", "DungeonHierarchies",
        "Enemies", "EnemyGroups", "RareEnemies", "RareEnemyGroups", "Bosses", "BossGroups",
        "DungeonDropRarities", "DungeonDropRarityGroups", "DropEquipmentGroups", "GachaTickets",
        "LimitSettings", "TwitterAccounts", "Skits", "SkitConditions", "Projectiles", "Voices",
        "VoiceConditions", "VoiceActors", "VoiceActorGroups", "GameStrings",
    };
    ASSERT_EQ(master.List.size(), std::size(expected));
    for (size_t i = 0; i < master.List.size(); ++i) {
        EXPECT_EQ(master.List[i]->GetTableName(), expected[i]) << i;
    }
}

#include "gamedata/TextFormat.h"

TEST(TextFormat, CompositeFormattingAndLineFeeds) {
    const std::vector<std::string> args = {"a", "b"};
    const std::pair<const char*, const char*> cases[] = {
        {"{0}-{1}", "a-b"}, {"{{0}}", "{0}"}, {"{2}", "{2}"}, {"x{", "x{"}, {"}y", "}y"}, {"{1:00}", "b"}, {"{0", "{0"},
    };
    for (const auto& [format, text] : cases) {
        EXPECT_EQ(detail::Formats(format, args), text) << format;
    }
    EXPECT_EQ(detail::ConvertLineFeedCode("<br><br>x<br"), "\n\nx<br");
}
