/*
 * Drives the reward roll commands against small hand-built tables and checks what a given draw
 * yields. Random numbers come from the process-wide generator, which each test either seeds or
 * replaces with a ScriptedRandom for the length of a scope, so the commands need no random
 * argument. The box tests pass a table straight in; the enchant tests go through master rows that
 * the fixture binds first and a weapon that the command changes in place. Several tests also look
 * at the table or weapon afterwards, since what a roll leaves behind matters as much as what it
 * returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gamedata/loot/LootTable.h"
#include "gamedata/master/equipment/EnchantSkillGroup.h"
#include "gamedata/master/equipment/EquipmentEnchantSkill.h"
#include "gamedata/stats/HeroTestSupport.h"
#include "gameplay/Binder.h"
#include "gameplay/ScriptedRandom.h"
#include "gameplay/commands/rewards/CmdRollDungeonBoostBoxTable.h"
#include "gameplay/commands/rewards/CmdRollDungeonBoostResourceBoxLootTable.h"
#include "gameplay/commands/rewards/CmdRollEquipEnchant.h"
#include "platform/Random.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// Builds a new table per call, so a test may change its type or weights without touching another
// test. The running totals are 85 and 95, which the scripted draws below rely on.
std::shared_ptr<LootTable> ShippedBoxTable() {
    auto table = std::make_shared<LootTable>();
    table->addItem("EmptyBox", 85);
    table->addItem("ResourceBox", 10);
    return table;
}

TEST(BoxRolls, TheShippedTableGivesEmptyAndResourceBoxesOnly) {
    platform::Random::ScopedGlobal seeded(nullptr);
    // A fixed seed gives the same 20000 draws on every run, so the tolerance below cannot fail by
    // chance on one run and pass on the next.
    platform::Random::SeedGlobal(20261227);
    auto table = ShippedBoxTable();
    int empty = 0, resource = 0, other = 0;
    constexpr int ROLLS = 20000;
    for (int i = 0; i < ROLLS; ++i) {
        switch (CmdRollDungeonBoostBoxTable::ExecuteStatic(table.get(), nullptr)) {
        case DungeonBoostType::EmptyBox: ++empty; break;
        case DungeonBoostType::ResourceBox: ++resource; break;
        default: ++other; break;
        }
    }
    EXPECT_EQ(other, 0);
    // The weights add up to 95, not 100, so the shares are about 0.895 and 0.105. With 20000 rolls
    // the standard deviation is about 0.002, which puts the 0.01 tolerance more than four
    // deviations out.
    EXPECT_NEAR(static_cast<double>(empty) / ROLLS, 85.0 / 95.0, 0.01);
    EXPECT_NEAR(static_cast<double>(resource) / ROLLS, 10.0 / 95.0, 0.01);
}

TEST(BoxRolls, TheDrawFollowsTheRunningTotalOfTheWeights) {
    auto scripted = std::make_shared<ScriptedRandom>();
    platform::Random::ScopedGlobal scope(scripted);
    auto table = ShippedBoxTable();
    // A draw belongs to the first entry whose running total reaches it. 85 is still within the
    // first 85, 86 is the first value past it and falls to the second entry, and 1 and 95 probe
    // the two ends.
    scripted->script = {85, 86, 1, 95};
    EXPECT_EQ(CmdRollDungeonBoostBoxTable::ExecuteStatic(table.get(), nullptr), DungeonBoostType::EmptyBox);
    EXPECT_EQ(CmdRollDungeonBoostBoxTable::ExecuteStatic(table.get(), nullptr), DungeonBoostType::ResourceBox);
    EXPECT_EQ(CmdRollDungeonBoostBoxTable::ExecuteStatic(table.get(), nullptr), DungeonBoostType::EmptyBox);
    EXPECT_EQ(CmdRollDungeonBoostBoxTable::ExecuteStatic(table.get(), nullptr), DungeonBoostType::ResourceBox);
}

TEST(BoxRolls, ATableWithoutReplacementIsWholeAgainAfterEveryRoll) {
    auto scripted = std::make_shared<ScriptedRandom>();
    platform::Random::ScopedGlobal scope(scripted);
    auto table = ShippedBoxTable();
    table->Type = LootTableType::NoReplacement;
    // Two draws of 1 tell whether the weight came back: had the first entry stayed at 0 after the
    // first roll, the second 1 would lie past its running total of 0 and land on ResourceBox.
    scripted->script = {1, 1};
    EXPECT_EQ(CmdRollDungeonBoostBoxTable::ExecuteStatic(table.get(), nullptr), DungeonBoostType::EmptyBox);
    EXPECT_EQ(table->Items[0]->Weight, 85);
    EXPECT_EQ(CmdRollDungeonBoostBoxTable::ExecuteStatic(table.get(), nullptr), DungeonBoostType::EmptyBox);

    // Roll makes the same draw as ExecuteStatic but without restoring the table, so the drawn
    // entry's weight stays 0. A caller that uses it directly has to deal with the spent table
    // itself.
    scripted->script = {1};
    EXPECT_EQ(CmdRollDungeonBoostBoxTable::Roll(table.get(), nullptr), DungeonBoostType::EmptyBox);
    EXPECT_EQ(table->Items[0]->Weight, 0) << "the bare draw leaves the table as the roll left it";
}

TEST(BoxRolls, AnIdThatNamesNoBoxGivesNone) {
    auto table = std::make_shared<LootTable>();
    // With a single entry whatever is drawn picks it, so this test needs no scripted generator.
    table->addItem("MysteryBox", 1);
    LogCapture capture;
    EXPECT_EQ(CmdRollDungeonBoostBoxTable::ExecuteStatic(table.get(), nullptr), DungeonBoostType::None);
    EXPECT_TRUE(capture.Contains("Cannot parse DungeonBoostType enum from dungeon boost box table roll: MysteryBox"));
    // The temporary table lives until the end of the full expression, so the raw pointer stays
    // valid during the call. An empty table ends in the same None as an unknown id.
    EXPECT_EQ(CmdRollDungeonBoostBoxTable::ExecuteStatic(std::make_shared<LootTable>().get(), nullptr),
              DungeonBoostType::None);
}

// Here the result is the entry's id as text, with nullopt for an empty table instead of an enum
// value. The weight of 3 read afterwards shows that this command too puts a table without
// replacement back together.
TEST(BoxRolls, AResourceBoxOffersTheDrawnEntryOrNone) {
    EXPECT_EQ(CmdRollDungeonBoostResourceBoxLootTable::ExecuteStatic(std::make_shared<LootTable>().get(), nullptr),
              std::nullopt);
    auto table = std::make_shared<LootTable>();
    table->Type = LootTableType::NoReplacement;
    table->addItem("shop_coin_s", 3);
    EXPECT_EQ(CmdRollDungeonBoostResourceBoxLootTable::ExecuteStatic(table.get(), nullptr),
              std::optional<std::string>("shop_coin_s"));
    EXPECT_EQ(table->Items[0]->Weight, 3);
}

// Sword 11 at rarity 1 has group 500 (skills 301, 302, 303) in every slot, at rarity 2 only in
// slots 1 and 2; skill 301's rate range is 50, skill 303's 1.
class EnchantRolls : public hero_test::HeroStats {
protected:
    EnchantRolls() {
        // The deleter does nothing because the master is a member of a base fixture; Binder only
        // borrows it. That is why the destructor has to clear Binder, which happens before the
        // base's members go away.
        Binder::SetMaster(std::shared_ptr<Master>(&m_master, [](Master*) {}));
        AddMaster<EquipmentEnchantSkill>(R"([
            {"Id":1,"Kind":6,"EquipmentId":11,"Rarity":1,"Slot1GroupId":500,"Slot2GroupId":500,"Slot3GroupId":500,"Slot4GroupId":500},
            {"Id":2,"Kind":6,"EquipmentId":11,"Rarity":2,"Slot1GroupId":500,"Slot2GroupId":500,"Slot3GroupId":0,"Slot4GroupId":0}])");
        AddMaster<EnchantSkillGroup>(R"([{"Id":1,"GroupId":500,"EnchantSkillId":301,"Weight":10},
                                         {"Id":2,"GroupId":500,"EnchantSkillId":302,"Weight":10},
                                         {"Id":3,"GroupId":500,"EnchantSkillId":303,"Weight":10}])");
        // The skill rows already exist in the base fixture's master, so only their ranges are
        // changed here. A range of 50 allows rates 0 to 49, and a range of 1 allows nothing but 0.
        for (auto& row : m_master.GetTable<EnchantSkill>()->GetList()) {
            if (row->EnchantSkillId == 301) row->EffectRateRandRange = 50;
            if (row->EnchantSkillId == 303) row->EffectRateRandRange = 1;
        }
        platform::Random::SeedGlobal(7);
    }
    ~EnchantRolls() override { Binder::ClearAll(); }
};

TEST_F(EnchantRolls, AllFourSlotsOfAThreeSkillGroupGetThreeDifferentSkills) {
    for (int trial = 0; trial < 50; ++trial) {
        auto weapon = AddWeapon({.serial = trial + 1, .id = 11});
        // Slot 0 asks for all the slots at once. Each slot leaves out the skills already given, so
        // the group's three skills run out after three slots and the fourth ends with id 0 and
        // rate 0.
        CmdRollEquipEnchant::ExecuteStatic(weapon.get(), 0);
        const std::vector<int32_t> ids = weapon->GetHaveEnchantSkillIdList();
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), 3u);
        EXPECT_EQ(weapon->EnchantSkillId4, 0);
        EXPECT_EQ(weapon->EnchantSkillRate4, 0);
    }
}

TEST_F(EnchantRolls, ASingleSlotNeverDrawsWhatAnotherSlotHolds) {
    auto weapon = AddWeapon({.serial = 1, .id = 11, .rarity = 2});
    std::set<int32_t> seen;
    for (int trial = 0; trial < 60; ++trial) {
        // Slot 1 is set to 301 before each roll, which leaves 302 and 303 as the only candidates
        // for slot 2. Sixty rolls make it practically certain that both turn up in the set.
        weapon->SetEnchantSkill(1, 301, 0);
        CmdRollEquipEnchant::ExecuteStatic(weapon.get(), 2);
        EXPECT_NE(weapon->EnchantSkillId2, 301);
        EXPECT_NE(weapon->EnchantSkillId2, 0);
        seen.insert(weapon->EnchantSkillId2);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{302, 303})) << "the slot's own old skill may come again";
    // At rarity 2 the third slot's group id is 0, so there is nothing to draw from. The slot keeps
    // id 0, and rolling it does not disturb slot 1.
    CmdRollEquipEnchant::ExecuteStatic(weapon.get(), 3);
    EXPECT_EQ(weapon->EnchantSkillId3, 0) << "a slot without a group stays empty";
    EXPECT_EQ(weapon->EnchantSkillId1, 301);
}

TEST_F(EnchantRolls, RatesAreDrawnBelowTheRange) {
    auto scripted = std::make_shared<ScriptedRandom>();
    platform::Random::ScopedGlobal scope(scripted);
    // The script is still empty, so the generator answers with the lower end; with a range of 1
    // that is also the only value possible.
    EXPECT_EQ(CmdRollEquipEnchant::RollEquipEnchantRate(303), 0);
    scripted->script = {49};
    EXPECT_EQ(CmdRollEquipEnchant::RollEquipEnchantRate(301), 49);
    // The scripted 49 would come through a wider range unchanged as well, so it is the recorded
    // upper bound, which is exclusive, that pins the range to 50.
    EXPECT_EQ(scripted->asked.back().max, 50);
    EXPECT_EQ(CmdRollEquipEnchant::RollEquipEnchantRate(999), 0) << "no row, no draw";
}

} // namespace
