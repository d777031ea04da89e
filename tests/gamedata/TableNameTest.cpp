/*
 * Fixes the table names, first through the pluralising rule on single words, then through the full
 * list a Master reports. The sample files are found by these names, so a change in the rule or the
 * registry shows up here.
 */
#include <gtest/gtest.h>

#include "GamedataTestSupport.h"
#include "foundation/formatting/SingularToPlural.h"

using namespace GameLogic;

// The expected strings are what the rule yields, not dictionary plurals. Key and Day simply take
// an s, yet Skyway becomes Skywaies, and a word that is already plural gets a second ending, as in
// UserGachaTicketses.
TEST(TableName, PluralRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"Weapon", "Weapons"},
        {"Enemy", "Enemies"},
        {"Boss", "Bosses"},
        {"DungeonHierarchy", "DungeonHierarchies"},
        {"UnitLevelStatus", "UnitLevelStatuses"},
        {"UserGachaTickets", "UserGachaTicketses"},
        {"Key", "Keys"},
        {"Day", "Days"},
        {"Knife", "Knives"},
        {"Leaf", "Leaves"},
        {"Hero", "Heroes"},
        {"Box", "Boxes"},
        {"Brush", "Brushes"},
        {"Match", "Matches"},
        {"Skyway", "Skywaies"},
        {"UserMissionDailies", "UserMissionDailieses"},
    };
    for (const auto& [word, plural] : cases) {
        EXPECT_EQ(SingularToPlural::ConvertToMultiple(word), plural) << word;
    }
}

// Compares by position, so a table inserted in the middle of the registry fails at every later
// index where the names no longer line up.
TEST(TableName, TheFortyMasterTablesInRegistryOrder) {
    gamedata_test::SampleResources resources;
    Master master(nullptr);
    const char* expected[] = {
        "Units",
        "UnitEquipmentGroups",
        "UnitInitialMysets",
        "UnitLevelStatuses",
        "Items",
        "MissionSpecialUnlockItems",
        "Weapons",
        "Armors",
        "EquipmentReinforcementConstants",
        "Effects",
        "EffectGroups",
        "EnchantSkills",
        "EnchantSkillGroups",
        "EquipmentEnchantSkills",
        "ActiveSkills",
        "UnitSkillTrees",
        "ActiveSkillLevelStatuses",
        "Dungeons",
        "DungeonStatuses",
        "DungeonHierarchies",
        "Enemies",
        "EnemyGroups",
        "RareEnemies",
        "RareEnemyGroups",
        "Bosses",
        "BossGroups",
        "DungeonDropRarities",
        "DungeonDropRarityGroups",
        "DropEquipmentGroups",
        "GachaTickets",
        "LimitSettings",
        "TwitterAccounts",
        "Skits",
        "SkitConditions",
        "Projectiles",
        "Voices",
        "VoiceConditions",
        "VoiceActors",
        "VoiceActorGroups",
        "GameStrings",
    };
    // Equal sizes are required before the loop, which indexes expected by the registry's length.
    ASSERT_EQ(master.List.size(), std::size(expected));
    for (size_t i = 0; i < master.List.size(); ++i) {
        EXPECT_EQ(master.List[i]->GetTableName(), expected[i]) << i;
    }
}
