/*
 * Pins the JSON form of the run records and the rules by which they merge, clear and report data,
 * plus the elapsed-time text of the background reward. The helpers build a row and its JSON text
 * from the same serial. A test fills a record, compares the written text with a literal string,
 * then reads it back and writes it again. Damaged text is read as well, to fix how much of a
 * record survives one bad value. Merge, Clear and HaveData are called directly on records in
 * memory, with no JSON involved.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "gamedata/records/ActionHistoryData.h"
#include "gamedata/records/BackgroundRewardData.h"
#include "gamedata/records/DungeonHistoryData.h"
#include "gamedata/records/MissionHistoryData.h"
#include "gamedata/records/RunRecordJson.h"
#include "support/LogCapture.h"

using namespace GameLogic;

namespace {

// A weapon row with every field set, and its JSON as the tables write it.
std::shared_ptr<UserWeaponDefs::Data> WeaponRow(int serial) {
    auto row = std::make_shared<UserWeaponDefs::Data>();
    row->Id = 1;
    // The serial is the one value that differs between two rows built here, so a test can tell by
    // DropCount which row it is looking at.
    row->DropCount = serial;
    row->StorageType = StorageType::Bag;
    row->WeaponId = 1001;
    row->Rarity = 2;
    row->Level = 1;
    row->Attribute = AttributeType::Fire;
    row->EnchantSkillId1 = 4;
    row->EnchantSkillRate1 = 120;
    row->CreatedAt = "2026-01-01 09:30:00";
    return row;
}
// Must stay in step with WeaponRow, because the tests compare whole strings: a changed value, a
// new column or another key order has to be carried over here. Enums appear as numbers, so
// StorageType::Bag and AttributeType::Fire are both written as 1. Columns the row leaves alone,
// such as LevelUpValue, appear with their defaults and are not omitted.
std::string WeaponJson(int serial) {
    return R"({"Id":1,"DropCount":)" + std::to_string(serial) +
           R"(,"StorageType":1,"IsFavorite":false,"WeaponId":1001,"Rarity":2,"Level":1,"LevelUpValue":0,)"
           R"("Attribute":1,"IsDisabled":0,"EnchantSkillId1":4,"EnchantSkillId2":0,"EnchantSkillId3":0,)"
           R"("EnchantSkillId4":0,"EnchantSkillRate1":120,"EnchantSkillRate2":0,"EnchantSkillRate3":0,)"
           R"("EnchantSkillRate4":0,"CreatedAt":"2026-01-01 09:30:00"})";
}

// Sets fewer fields than the weapon helper on purpose of contrast: the attribute, the enchant
// skills and CreatedAt keep their defaults, so the expected text also covers how untouched columns
// are written.
std::shared_ptr<UserArmorDefs::Data> Armour(int serial) {
    auto row = std::make_shared<UserArmorDefs::Data>();
    row->Id = 2;
    row->DropCount = serial;
    row->StorageType = StorageType::Bag;
    row->ArmorId = 2001;
    row->Rarity = 1;
    row->Level = 1;
    return row;
}
// The counterpart of Armour() for the same serial. The unset CreatedAt is expected as an empty
// string, not as null.
std::string ArmourJson(int serial) {
    return R"({"Id":2,"DropCount":)" + std::to_string(serial) +
           R"(,"StorageType":1,"IsFavorite":false,"ArmorId":2001,"Rarity":1,"Level":1,"LevelUpValue":0,)"
           R"("Attribute":0,"IsDisabled":0,"EnchantSkillId1":0,"EnchantSkillId2":0,"EnchantSkillId3":0,)"
           R"("EnchantSkillId4":0,"EnchantSkillRate1":0,"EnchantSkillRate2":0,"EnchantSkillRate3":0,)"
           R"("EnchantSkillRate4":0,"CreatedAt":""})";
}

// The tests that ask IsBackgroundDrop() about drops built here use action counts 1 and 4 and
// expect true, so the fixed values must keep meeting that condition. The copy test also relies on
// EnemyId 51.
WeaponActionData WeaponDrop(int actionCount, int serial) {
    WeaponActionData drop;
    drop.ActionCount = actionCount;
    drop.Floor = 3;
    drop.EnemyType = EnemyType::Boss;
    drop.EnemyGroupId = 7;
    drop.EnemyId = 51;
    drop.DropEquipmentGroupId = 9;
    drop.DropType = static_cast<DungeonDropType>(1);
    drop.UserWeaponData = WeaponRow(serial);
    return drop;
}

} // namespace

TEST(RunRecords, TheActionRecordIsWrittenWithTheServersNamesOrderAndNesting) {
    ActionHistoryData record;
    // The braces fill the counters by position, from Floor = 3 to EffectCoinBonusCount = 150. A
    // member inserted in the middle of the struct would shift every value after it, which the
    // expected text below would show.
    record.KillCountData.FloorCountDatas.push_back({3, 20, 1, 1, 0, 5, 2, 3, 4, 150});
    record.DropData.Weapons.push_back(WeaponDrop(1, 12));
    // The comparison is on the exact text, so key order counts as well as names. EnemyType::Boss
    // is expected as the number 3, and lists without entries are written as [] instead of being
    // dropped.
    const std::string expected =
        R"({"KillCountData":{"FloorCountDatas":[{"Floor":3,"EnemyCount":20,"RareEnemyCount":1,"BossCount":1,)"
        R"("EliteBossCount":0,"BackgroundEnemyCount":5,"MultiKillCount":2,"EffectBonusCount":3,)"
        R"("AdRewardEnemyCount":4,"EffectCoinBonusCount":150}]},)"
        R"("DropData":{"Weapons":[{"ActionCount":1,"Floor":3,"EnemyType":3,"EnemyGroupId":7,"EnemyId":51,)"
        R"("DropEquipmentGroupId":9,"DropType":1,"UserWeaponData":)" +
        WeaponJson(12) + R"(}],"Armors":[]},"SellData":{"Weapons":[],"Armors":[]}})";
    const std::string written = RunRecordJson::Write(record);
    EXPECT_EQ(written, expected);

    const auto back = RunRecordJson::Read<ActionHistoryData>(written);
    ASSERT_TRUE(back);
    // A fatal check, because indexing an empty vector in the lines below would be undefined
    // behaviour.
    ASSERT_EQ(back->DropData.Weapons.size(), 1u);
    EXPECT_TRUE(back->DropData.Weapons[0].IsBackgroundDrop());
    EXPECT_EQ(back->DropData.Weapons[0].UserWeaponData->EnchantSkillRate1, 120);
    EXPECT_EQ(back->KillCountData.FloorCountDatas[0].EffectCoinBonusCount, 150);
    // Writing the record that was read back compares all fields at once, including those with no
    // check of their own above.
    EXPECT_EQ(RunRecordJson::Write(*back), expected);
}

TEST(RunRecords, TheMissionAndDungeonRecordsAreWrittenWithTheServersNamesOrderAndNesting) {
    MissionHistoryData mission;
    EXPECT_EQ(RunRecordJson::Write(mission),
              R"({"DefeatData":{"NormalEnemies":[],"RareEnemies":[]},"DropData":{"Weapons":[],"Armors":[]},)"
              R"("UseItemData":[],"OtherData":{"Floor":0,"Coin":0}})");
    // Clear() is not the same as a fresh record: a new mission has Floor 0, while a cleared one
    // starts at Floor 1. The test never sets the floor itself, so the "Floor":1 in the expected
    // text below comes from this call.
    mission.Clear();
    mission.DefeatData.NormalEnemies.push_back({31, 4});
    mission.DefeatData.RareEnemies.push_back({41, 1});
    mission.DropData.Armors.push_back(Armour(5));
    mission.UseItemData.push_back({1, 2});
    // The fraction shows that coins are not cut to whole numbers. A whole value is written without
    // a decimal point, as the 0 of the fresh record above shows.
    mission.OtherData.Coin = 1234.5;
    const std::string missionJson =
        R"({"DefeatData":{"NormalEnemies":[{"EnemyId":31,"Count":4}],"RareEnemies":[{"EnemyId":41,"Count":1}]},)"
        R"("DropData":{"Weapons":[],"Armors":[)" +
        ArmourJson(5) + R"(]},"UseItemData":[{"ItemId":1,"Count":2}],"OtherData":{"Floor":1,"Coin":1234.5}})";
    EXPECT_EQ(RunRecordJson::Write(mission), missionJson);
    const auto missionBack = RunRecordJson::Read<MissionHistoryData>(missionJson);
    ASSERT_TRUE(missionBack);
    EXPECT_EQ(RunRecordJson::Write(*missionBack), missionJson);

    DungeonHistoryData dungeon;
    // The two rows start empty.
    EXPECT_EQ(RunRecordJson::Write(dungeon),
              R"({"Drop":{"Weapon":[],"Armor":[],"EquipmentDropCount":null},"Lost":{"Item":[]},)"
              R"("DungeonEquipment":null,"Coin":0,"UnitExp":0,"Floor":0})");
    dungeon.Drop.Weapon.push_back(WeaponRow(12));
    // Once the pointer is set, the row is written as an object with all its columns, so the
    // untouched Id appears as 0. Left unset, the same key is written as null.
    dungeon.Drop.EquipmentDropCount = std::make_shared<UserEquipmentDropCountDefs::Data>();
    dungeon.Drop.EquipmentDropCount->Weapon = 12;
    dungeon.Drop.EquipmentDropCount->Armor = 5;
    dungeon.Lost.Item.push_back({1, 3});
    dungeon.DungeonEquipment = std::make_shared<UserDungeonEquipmentDefs::Data>();
    dungeon.DungeonEquipment->UnitId = 2;
    dungeon.DungeonEquipment->WeaponDropCount = 12;
    // Only the sixth armour slot is filled, so a value written under a neighbouring slot's key
    // would change the text.
    dungeon.DungeonEquipment->ArmorDropCount6 = 5;
    // The quarter is exact in binary, so the text must come out as 100000.25, with no rounding and
    // no exponent.
    dungeon.Coin = 100000.25;
    dungeon.UnitExp = 98765;
    dungeon.Floor = 31;
    const std::string dungeonJson =
        R"({"Drop":{"Weapon":[)" + WeaponJson(12) +
        R"(],"Armor":[],"EquipmentDropCount":{"Id":0,"Weapon":12,"Armor":5}},"Lost":{"Item":[{"ItemId":1,"Amount":3}]},)"
        R"("DungeonEquipment":{"Id":0,"UnitId":2,"WeaponDropCount":12,"ArmorDropCount1":0,"ArmorDropCount2":0,)"
        R"("ArmorDropCount3":0,"ArmorDropCount4":0,"ArmorDropCount5":0,"ArmorDropCount6":5,"ArmorDropCount7":0,)"
        R"("ArmorDropCount8":0,"ActiveSkillId1":0,"ActiveSkillId2":0,"ActiveSkillId3":0,"ActiveSkillId4":0,)"
        R"("ActiveSkillId5":0},"Coin":100000.25,"UnitExp":98765,"Floor":31})";
    EXPECT_EQ(RunRecordJson::Write(dungeon), dungeonJson);
    const auto dungeonBack = RunRecordJson::Read<DungeonHistoryData>(dungeonJson);
    ASSERT_TRUE(dungeonBack);
    EXPECT_EQ(RunRecordJson::Write(*dungeonBack), dungeonJson);
}

TEST(RunRecords, ReadingLeavesABadFieldElementOrRowOutOnItsOwn) {
    LogCapture log;
    // The weapon list has four elements: row 12, an object whose DropCount is a string, the bare
    // number 7, and row 13. The two in the middle are dropped and the rest close up, so row 13
    // ends at index 1. Fields after a bad one are still read, as UnitExp 55 after the mistyped
    // Coin shows, and the unknown key Extra does not make the read fail.
    const auto record = RunRecordJson::Read<DungeonHistoryData>(
        R"({"Drop":{"Weapon":[)" + WeaponJson(12) + R"(,{"DropCount":"x"},7,)" + WeaponJson(13) +
        R"(],"EquipmentDropCount":{"Id":0,"Weapon":true,"Armor":5}},)"
        R"("Lost":{"Item":[{"ItemId":1,"Amount":2.5},{"ItemId":1,"Amount":3}]},"Coin":"lots","UnitExp":55,"Floor":4,"Extra":1})");
    const auto huge = RunRecordJson::Read<DungeonHistoryData>(R"({"Coin":1e999,"UnitExp":-1e999,"Floor":2})");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->Drop.Weapon.size(), 2u);
    EXPECT_EQ(record->Drop.Weapon[1]->DropCount, 13);
    // The mistyped drop-count row is left out whole: the field stays empty.
    EXPECT_FALSE(record->Drop.EquipmentDropCount);
    // A lost-item entry is a record: its bad amount keeps its default alone.
    ASSERT_EQ(record->Lost.Item.size(), 2u);
    EXPECT_EQ(record->Lost.Item[0].ItemId, 1);
    // 2.5 is not a valid whole amount, and it is refused instead of being cut to 2.
    EXPECT_EQ(record->Lost.Item[0].Amount, 0);
    EXPECT_EQ(record->Lost.Item[1].Amount, 3);
    EXPECT_EQ(record->Coin, 0);
    EXPECT_EQ(record->UnitExp, 55);
    EXPECT_EQ(record->Floor, 4);
    EXPECT_FALSE(record->DungeonEquipment); // a missing key keeps its default
    // Numbers beyond the double range are refused, not kept as infinities (written as null).
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->Coin, 0);
    EXPECT_EQ(huge->UnitExp, 0);
    EXPECT_EQ(huge->Floor, 2);
    // The log line names the path of the rejected element: index 1 is the object with the mistyped
    // DropCount, second in the input list.
    EXPECT_TRUE(log.Contains("Drop.Weapon[1]"));
    EXPECT_TRUE(log.Contains("Coin"));

    // Damage to the document as a whole gives no record at all, unlike a bad field: here the root
    // is an array, and below the text breaks off after a key.
    EXPECT_FALSE(RunRecordJson::Read<ActionHistoryData>("[1,2]"));
    EXPECT_FALSE(RunRecordJson::Read<ActionHistoryData>(R"({"KillCountData":)"));
}

// Doubles the JSON library alone reads as a neighbour (its fast path is not exact): a record
// written and read again keeps every value.
TEST(RunRecords, DoublesReadBackExactly) {
    for (const char* number : {"1.9000000000000002e+200", "19e199", "5.409760742964738e+124", "0.30000000000000004"}) {
        const double exact = std::strtod(number, nullptr);
        const auto record =
            RunRecordJson::Read<DungeonHistoryData>(std::string(R"({"Coin":)") + number + R"(,"UnitExp":1})");
        ASSERT_TRUE(record) << number;
        // An exact comparison is needed: EXPECT_DOUBLE_EQ accepts values a few units in the last
        // place apart, which would let a neighbouring double pass.
        EXPECT_EQ(record->Coin, exact) << number;
        // The second pass goes through the writer, which must give enough digits.
        // 0.30000000000000004 shortened to 0.3 would read back as a different double.
        const auto again = RunRecordJson::Read<DungeonHistoryData>(RunRecordJson::Write(*record));
        ASSERT_TRUE(again) << number;
        EXPECT_EQ(again->Coin, exact) << number;
    }
}

TEST(RunRecords, MissionMergeAddsCountsPerKeyAndKeepsTheLargerFloorAndCoins) {
    MissionHistoryData into;
    into.DefeatData.NormalEnemies = {{12, 2}, {31, 1}};
    into.DefeatData.RareEnemies = {{12, 5}};
    into.UseItemData = {{1, 3}};
    into.DropData.Weapons = {WeaponRow(1)};
    // Floor and coins are compared separately, so the result may take each from a different side:
    // the floor is max(7, 3) = 7 from this record and the coins are max(200, 500) = 500 from the
    // other. Adding them would give 10 and 700.
    into.OtherData = {7, 200};
    MissionHistoryData other;
    other.DefeatData.NormalEnemies = {{31, 4}, {40, 1}};
    other.DefeatData.RareEnemies = {{12, 1}};
    other.UseItemData = {{1, 2}, {2, 1}};
    other.DropData.Weapons = {WeaponRow(2)};
    other.DropData.Armors = {Armour(3)};
    other.OtherData = {3, 500};
    into.Merge(other);

    // Turns the entries into plain pairs, so that keys, counts and their order are checked in a
    // single comparison.
    const auto counts = [](const std::vector<MissionHistoryData::CountData>& list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& c : list) out.emplace_back(c.EnemyId, c.Count);
        return out;
    };
    using Pairs = std::vector<std::pair<int, int>>;
    // Enemy 31 is in both lists and adds up to 1 + 4 = 5. Enemy 12 keeps its 2, and enemy 40, new
    // to this record, goes to the end.
    EXPECT_EQ(counts(into.DefeatData.NormalEnemies), (Pairs{{12, 2}, {31, 5}, {40, 1}}));
    // Rare enemy 12 adds to the rare entry, never to the normal one.
    EXPECT_EQ(counts(into.DefeatData.RareEnemies), (Pairs{{12, 6}}));
    ASSERT_EQ(into.UseItemData.size(), 2u);
    EXPECT_EQ(into.UseItemData[0].Count, 5);
    EXPECT_EQ(into.UseItemData[1].ItemId, 2);
    // Dropped rows are appended, not matched by key: both weapons have Id 1 and both stay.
    EXPECT_EQ(into.DropData.Weapons.size(), 2u);
    EXPECT_EQ(into.DropData.Armors.size(), 1u);
    EXPECT_EQ(into.OtherData.Floor, 7);
    EXPECT_EQ(into.OtherData.Coin, 500);

    into.Clear();
    EXPECT_TRUE(into.DefeatData.NormalEnemies.empty() && into.UseItemData.empty() && into.DropData.Weapons.empty());
    EXPECT_EQ(into.OtherData.Floor, 1);
    EXPECT_EQ(into.OtherData.Coin, 0);
}

TEST(RunRecords, ActionAndDungeonMergeClearAndHaveData) {
    ActionHistoryData action;
    EXPECT_FALSE(action.HaveData());
    ActionHistoryData other;
    // Only the first member, the floor, is given; the other counters are zero. HaveData() still
    // counts such an entry, as the check after Clear() below shows.
    other.KillCountData.FloorCountDatas.push_back({1});
    other.DropData.Weapons.push_back(WeaponDrop(0, 1));
    other.SellData.Armors.push_back({});
    action.Merge(other);
    // The floor counters are the buffer's to merge; the events are appended.
    EXPECT_TRUE(action.KillCountData.FloorCountDatas.empty());
    EXPECT_EQ(action.DropData.Weapons.size(), 1u);
    EXPECT_EQ(action.SellData.Armors.size(), 1u);
    EXPECT_TRUE(action.HaveData());
    action.Clear();
    EXPECT_FALSE(action.HaveData());
    action.KillCountData.FloorCountDatas.push_back({2});
    EXPECT_TRUE(action.HaveData());

    // Copy() fills a plain action record from a weapon drop, and IsBackgroundDrop() must give the
    // same answer on the copy.
    EquipmentActionData copy;
    copy.Copy(WeaponDrop(4, 1));
    EXPECT_EQ(copy.ActionCount, 4);
    EXPECT_EQ(copy.EnemyId, 51);
    EXPECT_TRUE(copy.IsBackgroundDrop());

    DungeonHistoryData dungeon;
    dungeon.Drop.Weapon.push_back(WeaponRow(1));
    // Drops alone are no data; a lost item is.
    EXPECT_FALSE(dungeon.HaveData());
    DungeonHistoryData lost;
    lost.Lost.Item.push_back({1, 1});
    lost.Drop.Armor.push_back(Armour(2));
    lost.Coin = 9;
    dungeon.Merge(lost);
    EXPECT_TRUE(dungeon.HaveData());
    EXPECT_EQ(dungeon.Drop.Armor.size(), 1u);
    // Merge() takes over the lost item and the armour but leaves the other record's 9 coins
    // behind.
    EXPECT_EQ(dungeon.Coin, 0);
    dungeon.Coin = 5;
    dungeon.DungeonEquipment = std::make_shared<UserDungeonEquipmentDefs::Data>();
    // Clear() empties the lists and lets go of the equipment row but keeps the 5 coins. HaveData()
    // is false afterwards although Coin is not zero, so coins alone do not count as data.
    dungeon.Clear();
    EXPECT_FALSE(dungeon.HaveData());
    EXPECT_TRUE(dungeon.Drop.Weapon.empty());
    EXPECT_FALSE(dungeon.DungeonEquipment);
    EXPECT_EQ(dungeon.Coin, 5);
}

TEST(RunRecords, ElapsedTimeShowsTheHoursWithinTheDay) {
    // 3725 seconds are 1 h, 2 min and 5 s. 90000 seconds are 25 h, shown as 25 - 24 = 1 hour with
    // no sign of the full day, and 86399 is the last second before that wrap. A negative time is
    // shown without its sign, so -3725 gives the same text as 3725.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"}, {3725, "01:02:05"}, {90000, "01:00:00"}, {86399, "23:59:59"}, {-3725, "01:02:05"}};
    for (const auto& [seconds, text] : cases) {
        BackgroundRewardData reward;
        reward.ElapsedSeconds = seconds;
        EXPECT_EQ(reward.GetElapsedTime(), text) << seconds;
    }
}
