/*
 * Checks the snapshot that lets an interrupted dungeon run continue: the user tables, the queued
 * equipment rewards and the action history buffers. Saved builds a snapshot from the live tables,
 * ToJson writes it, FromJson reads it, and UserData.CopyFrom puts the rows back into the live
 * tables. The tests pin the exact text, the restoring of state, the tolerance for bad rows, the
 * refusal of unusable text, and the equality of writing with kept table texts and writing afresh.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "gamedata/records/DungeonInterruptData.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserTableTestSupport.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "support/LogCapture.h"

using namespace GameLogic;

namespace {

// Uses the live tables of user_test::UserTables, reached through User(), and fills three of them.
// The others start empty and appear in the text as empty lists.
class Snapshot : public user_test::UserTables {
protected:
    // EXPECT is used because the ASSERT macros return from the function, which a constructor does
    // not permit.
    Snapshot() {
        EXPECT_TRUE(Import<UserUnit>(
            R"([{"Id":1,"UnitId":1,"Level":3,"Exp":250,"UsingSkillPoint":0,"ActiveSkills":[{"SkillId":3,"Level":2}],"SkillTrees":[]}])"));
        EXPECT_TRUE(Import<UserWallet>(R"({"Coin":1500,"FreeDiamond":10,"PaidDiamond":0,"GoldTicket":2})"));
        EXPECT_TRUE(Import<UserChallengeDungeon>(R"({"Id":1,"DungeonId":5,"Floor":12,"MysetId":2,"IsChallenge":1})"));
    }

    // The serial goes into DropCount, by which the tests tell one piece from another. The other
    // values must agree with those in Row, since the expected text is built from it.
    static std::shared_ptr<UserWeaponDefs::Data> WeaponRow(int serial) {
        auto row = std::make_shared<UserWeaponDefs::Data>();
        row->DropCount = serial;
        row->WeaponId = 1001;
        row->Rarity = 1;
        row->Level = 1;
        row->StorageType = StorageType::Bag;
        return row;
    }
    // The armour counterpart of WeaponRow, with the same levels and storage, so that Row can
    // describe both kinds.
    static std::shared_ptr<UserArmorDefs::Data> Armour(int serial) {
        auto row = std::make_shared<UserArmorDefs::Data>();
        row->DropCount = serial;
        row->ArmorId = 2001;
        row->Rarity = 1;
        row->Level = 1;
        row->StorageType = StorageType::Bag;
        return row;
    }
    // Gives the text the writer produces for one piece from WeaponRow or Armour. The master
    // argument is the key name, WeaponId or ArmorId, and StorageType 1 stands for Bag. Fields
    // which those helpers leave alone appear with their defaults, so a new field or a changed
    // order in the writer has to be repeated here.
    static std::string Row(const char* master, int masterId, int serial) {
        return R"({"Id":0,"DropCount":)" + std::to_string(serial) + R"(,"StorageType":1,"IsFavorite":false,")" +
               master + "\":" + std::to_string(masterId) +
               R"(,"Rarity":1,"Level":1,"LevelUpValue":0,"Attribute":0,"IsDisabled":0,"EnchantSkillId1":0,)"
               R"("EnchantSkillId2":0,"EnchantSkillId3":0,"EnchantSkillId4":0,"EnchantSkillRate1":0,"EnchantSkillRate2":0,)"
               R"("EnchantSkillRate3":0,"EnchantSkillRate4":0,"CreatedAt":""})";
    }

    DungeonInterruptData Saved() {
        DungeonInterruptData data;
        // CopyTo takes the rows from the live tables passed in and stores them in the snapshot;
        // CopyFrom goes the other way and changes the live tables. Mind the direction, because
        // swapping them would overwrite the running state.
        data.UserData.CopyTo(User());
        WeaponActionData older;
        older.ActionCount = 0;
        older.Floor = 10;
        older.UserWeaponData = WeaponRow(8);
        WeaponActionData newer;
        newer.ActionCount = 2;
        newer.Floor = 12;
        newer.UserWeaponData = WeaponRow(9);
        ArmorActionData middle;
        middle.ActionCount = 1;
        middle.Floor = 11;
        middle.UserArmorData = Armour(4);
        // The lists are in no particular order; the counts give the queue's.
        data.UserWeaponDataList = {newer, older};
        // With counts 0 and 2 on the weapons and 1 on the armour, the queue order must alternate
        // between the two lists, which joining one list to the other could not produce.
        data.UserArmorDataList = {middle};
        DungeonInterruptData::SystemData now;
        now.ActionCount = 3;
        // The braces fill ItemId 1 and Amount 2.
        now.DungeonHistoryData.Lost.Item.push_back({1, 2});
        // The braces fill Floor 12 and EnemyCount 6; the remaining counters stay 0.
        now.ActionHistoryData.KillCountData.FloorCountDatas.push_back({12, 6});
        // One filled buffer and one untouched one, so that the text covers both forms.
        data.ActionHistorySystemDataList = {now, DungeonInterruptData::SystemData{}};
        return data;
    }
};

// The text of a default SystemData. Missing objects are written as null and empty lists as [], and
// the two are not interchangeable in the comparison.
const char* EMPTY_BUFFER =
    R"({"DungeonHistoryData":{"Drop":{"Weapon":[],"Armor":[],"EquipmentDropCount":null},"Lost":{"Item":[]},)"
    R"("DungeonEquipment":null,"Coin":0,"UnitExp":0,"Floor":0},"ActionHistoryData":{"KillCountData":{"FloorCountDatas":[]},)"
    R"("DropData":{"Weapons":[],"Armors":[]},"SellData":{"Weapons":[],"Armors":[]}},"ActionCount":0})";

} // namespace

// Compares the whole text, so the order of keys, the zero fields and the nulls all count. The
// weapons appear in list order, count 2 before count 0, because sorting happens when the queue is
// requested and not when writing.
TEST_F(Snapshot, WrittenAsTheSaveFilesFormat) {
    const std::string expected =
        R"({"UserData":{"UserArmors":{"m_list":[]},)"
        R"("UserChallengeDungeons":{"m_list":[{"Id":1,"DungeonId":5,"Floor":12,"MysetId":2,"IsChallenge":1}]},)"
        R"("UserDungeons":{"m_list":[]},"UserDungeonEquipments":{"m_list":[]},"UserEquipmentDropCounts":{"m_list":[]},)"
        R"("UserItems":{"m_list":[]},)"
        R"("UserUnits":{"m_list":[{"Id":1,"UnitId":1,"Level":3,"Exp":250,"UsingSkillPoint":0,)"
        R"("ActiveSkills":[{"SkillId":3,"Level":2}],"SkillTrees":[]}]},)"
        R"("UserWallets":{"m_list":[{"Coin":1500,"FreeDiamond":10,"PaidDiamond":0,"GoldTicket":2}]},)"
        R"("UserWeapons":{"m_list":[]}},)"
        R"("UserWeaponDataList":[{"ActionCount":2,"Floor":12,"EnemyType":0,"EnemyGroupId":0,"EnemyId":0,)"
        R"("DropEquipmentGroupId":0,"DropType":0,"UserWeaponData":)" +
        Row("WeaponId", 1001, 9) +
        R"(},)"
        R"({"ActionCount":0,"Floor":10,"EnemyType":0,"EnemyGroupId":0,"EnemyId":0,"DropEquipmentGroupId":0,"DropType":0,)"
        R"("UserWeaponData":)" +
        Row("WeaponId", 1001, 8) +
        R"(}],)"
        R"("UserArmorDataList":[{"ActionCount":1,"Floor":11,"EnemyType":0,"EnemyGroupId":0,"EnemyId":0,)"
        R"("DropEquipmentGroupId":0,"DropType":0,"UserArmorData":)" +
        Row("ArmorId", 2001, 4) +
        R"(}],)"
        R"("ActionHistorySystemDataList":[{"DungeonHistoryData":{"Drop":{"Weapon":[],"Armor":[],"EquipmentDropCount":null},)"
        R"("Lost":{"Item":[{"ItemId":1,"Amount":2}]},"DungeonEquipment":null,"Coin":0,"UnitExp":0,"Floor":0},)"
        R"("ActionHistoryData":{"KillCountData":{"FloorCountDatas":[{"Floor":12,"EnemyCount":6,"RareEnemyCount":0,)"
        R"("BossCount":0,"EliteBossCount":0,"BackgroundEnemyCount":0,"MultiKillCount":0,"EffectBonusCount":0,)"
        R"("AdRewardEnemyCount":0,"EffectCoinBonusCount":0}]},"DropData":{"Weapons":[],"Armors":[]},)"
        R"("SellData":{"Weapons":[],"Armors":[]}},"ActionCount":3},)" +
        EMPTY_BUFFER + R"(],"VisualBossReward":{}})";
    EXPECT_EQ(Saved().ToJson(), expected);
}

TEST_F(Snapshot, ReadBackRestoresTheTablesTheBuffersAndTheRewardQueue) {
    DungeonInterruptData saved = Saved();
    // A double the JSON library alone would read as its neighbour.
    const double coin = std::strtod("1.9000000000000002e+200", nullptr);
    // Coin is compared later without a tolerance, so a result that is off by the last bit fails
    // the test.
    saved.ActionHistorySystemDataList[0].DungeonHistoryData.Coin = coin;
    const std::string text = saved.ToJson();
    // The run goes on, then the app is closed: the live tables move away from the snapshot.
    EXPECT_TRUE(Import<UserWallet>(R"({"Coin":99,"FreeDiamond":0,"PaidDiamond":0,"GoldTicket":0})"));
    // The live table now holds unit 2 instead of unit 1. Restoring must therefore remove a row
    // that the snapshot does not have, as well as bring back the old one.
    EXPECT_TRUE(Import<UserUnit>(
        R"([{"Id":2,"UnitId":2,"Level":1,"Exp":0,"UsingSkillPoint":0,"ActiveSkills":[],"SkillTrees":[]}])"));

    const auto back = DungeonInterruptData::FromJson(text);
    ASSERT_TRUE(back);
    // Reading the text leaves the live tables alone; the rows reach them with this call.
    back->UserData.CopyFrom(User());
    EXPECT_EQ(User().UserWallets->GetList().front()->Coin, 1500);
    ASSERT_EQ(User().UserUnits->GetList().size(), 1u);
    EXPECT_EQ(User().UserUnits->GetList().front()->UnitId, 1);
    EXPECT_EQ(User().UserChallengeDungeons->GetData()->Floor, 12);

    // Weapons and armour are merged by ActionCount: weapon 8 with count 0, then the armour with
    // count 1, then weapon 9 with count 2.
    const auto queue = back->GetRewardsInQueueOrder();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[0].event->Floor, 10);
    EXPECT_EQ(queue[0].piece->GetDropCount(), 8);
    EXPECT_EQ(queue[1].piece->GetKind(), KindInformation::Kind::Armor);
    EXPECT_EQ(queue[2].piece->GetDropCount(), 9);

    ASSERT_EQ(back->ActionHistorySystemDataList.size(), 2u);
    EXPECT_EQ(back->ActionHistorySystemDataList[0].ActionCount, 3);
    EXPECT_TRUE(back->ActionHistorySystemDataList[0].DungeonHistoryData.HaveData());
    EXPECT_EQ(back->ActionHistorySystemDataList[0].DungeonHistoryData.Coin, coin);
    EXPECT_EQ(back->ActionHistorySystemDataList[0].ActionHistoryData.KillCountData.FloorCountDatas[0].EnemyCount, 6);

    // Written again from the restored tables, the snapshot is the same text.
    DungeonInterruptData again = *back;
    // Refills the copy from the live tables, so the comparison covers the full circle from text to
    // tables and back to text, not just the parsed object.
    again.UserData.CopyTo(User());
    EXPECT_EQ(again.ToJson(), text);
}

// Damage is contained at the smallest unit: a field, a row or a reward is dropped while its
// neighbours in the same text are still used.
TEST_F(Snapshot, ABadRowKeepsTheLiveRowAndBadRewardsAreLeftOut) {
    LogCapture log;
    // The three weapon rewards have a piece with an unreadable DropCount, a good piece, and no
    // piece at all. The unit row has a word where its level should be, while the wallet row is
    // sound.
    const auto back = DungeonInterruptData::FromJson(
        R"({"UserData":{"UserUnits":{"m_list":[{"Id":1,"UnitId":1,"Level":"three","Exp":0,"UsingSkillPoint":0,)"
        R"("ActiveSkills":[],"SkillTrees":[]}]},"UserWallets":{"m_list":[{"Coin":7,"FreeDiamond":0,"PaidDiamond":0,"GoldTicket":0}]}},)"
        R"("UserWeaponDataList":[{"ActionCount":0,"UserWeaponData":{"DropCount":"x"}},{"ActionCount":1,"UserWeaponData":)" +
        Row("WeaponId", 1001, 3) +
        R"(},{"ActionCount":2}],"ActionHistorySystemDataList":[{"ActionCount":"one","DungeonHistoryData":{"Floor":4,)"
        R"("DungeonEquipment":{"Id":0,"UnitId":1,"WeaponDropCount":0,"ArmorDropCount1":0,"ArmorDropCount2":0,"ArmorDropCount3":0,)"
        R"("ArmorDropCount4":0,"ArmorDropCount5":0,"ArmorDropCount6":0,"ArmorDropCount7":0,"ArmorDropCount8":0,)"
        R"("ActiveSkillId1":0,"ActiveSkillId2":0,"ActiveSkillId3":0,"ActiveSkillId4":0,"ActiveSkillId5":0}}}]})");
    ASSERT_TRUE(back);
    back->UserData.CopyFrom(User());
    // The unit row could not be read: the live row of its key stays as it was.
    ASSERT_EQ(User().UserUnits->GetList().size(), 1u);
    // Level 3 is the fixture's value. The wallet below still takes 7 from the same text, so the
    // unreadable unit did not stop the other tables from being restored.
    EXPECT_EQ(User().UserUnits->GetList().front()->Level, 3);
    EXPECT_EQ(User().UserWallets->GetList().front()->Coin, 7);
    // Tables missing from the file keep their live rows.
    EXPECT_EQ(User().UserChallengeDungeons->GetData()->Floor, 12);
    // Only the reward with a readable piece is kept.
    ASSERT_EQ(back->UserWeaponDataList.size(), 1u);
    // Count 1 identifies the second entry, the one with the good piece.
    EXPECT_EQ(back->UserWeaponDataList[0].ActionCount, 1);
    // A buffer's bad counter keeps its default alone; its run-equipment row may be an object.
    ASSERT_EQ(back->ActionHistorySystemDataList.size(), 1u);
    // "one" is no number, so the count falls back to 0, while Floor 4 in the same buffer is still
    // read.
    EXPECT_EQ(back->ActionHistorySystemDataList[0].ActionCount, 0);
    EXPECT_EQ(back->ActionHistorySystemDataList[0].DungeonHistoryData.Floor, 4);
    ASSERT_TRUE(back->ActionHistorySystemDataList[0].DungeonHistoryData.DungeonEquipment);
    // A table that is absent from the text is reported by name.
    EXPECT_TRUE(log.Contains("UserChallengeDungeons"));
}

TEST_F(Snapshot, TextThatIsNotASnapshotIsRefused) {
    LogCapture log;
    // Half of a valid text serves as a file whose writing was cut short.
    const std::string text = Saved().ToJson();
    for (const std::string& bad :
         {std::string(), std::string("[]"), std::string("null"), text.substr(0, text.size() / 2)}) {
        EXPECT_FALSE(DungeonInterruptData::FromJson(bad)) << bad;
    }
    // Four unusable texts give four errors, one for each refusal.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
}

// The run saves at every floor through the kept texts: each save is the text a fresh write
// gives, whatever changed in the tables since the last, in place or not.
TEST_F(Snapshot, WritingThroughTheKeptTextsGivesTheFreshText) {
    // A reference to the live tables, so the steps below change what Saved copies.
    UserData& user = User();
    user.UserArmors->AddData(Armour(1));
    user.UserArmors->AddData(Armour(2));
    // Looks the row up anew at each call, so after a row has been replaced or removed an index
    // refers to the current list. The returned pointer shares the row, which lets a step edit it
    // in place.
    const auto armour = [&user](size_t i) { return user.UserArmors->GetList()[i]; };
    // The steps build on one another and their order matters: armour(2) exists only once the third
    // row has been added, and the later steps empty the list. Several changes are easy for a
    // comparison to overlook, such as -0.0, which equals 0.0 under ==, or a new text of the same
    // length.
    const struct {
        const char* change;
        std::function<void()> apply;
    } steps[] = {
        {"nothing", [] {}},
        {"a row added", [&] { user.UserArmors->AddData(Armour(3)); }},
        {"a level in place", [&] { armour(1)->Level = 7; }},
        {"a text in place, same length", [&] { armour(0)->CreatedAt = "2024-01-01"; }},
        {"a text in place, another of the same length", [&] { armour(0)->CreatedAt = "2024-01-02"; }},
        {"text moved from one row to the next",
         [&] {
             armour(0)->CreatedAt = "ab";
             armour(1)->CreatedAt = "c";
         }},
        {"the same texts split the other way",
         [&] {
             // Joined together, "ab" and "c" give the same characters as "a" and "bc". A check for
             // changes must therefore also notice where one row's text ends and the next begins.
             armour(0)->CreatedAt = "a";
             armour(1)->CreatedAt = "bc";
         }},
        {"a zero of the other sign", [&] { armour(2)->LevelUpValue = -0.0; }},
        {"a flag and an enum",
         [&] {
             armour(2)->IsFavorite = true;
             armour(2)->StorageType = StorageType::Home;
         }},
        {"a row of a nested list", [&] { user.UserUnits->GetList().front()->ActiveSkills.front().Level = 5; }},
        {"an entry added to a nested list",
         [&] {
             // Adds skill 4 at level 1. The unit's row object stays the same, so the change is
             // visible only inside its nested list.
             user.UserUnits->GetList().front()->ActiveSkills.push_back({4, 1});
         }},
        {"coins", [&] { user.UserWallets->GetList().front()->Coin = 1501.25; }},
        {"a row replaced by an equal one",
         [&] { user.UserArmors->GetList()[0] = std::make_shared<UserArmorDefs::Data>(*armour(0)); }},
        {"a row removed", [&] { user.UserArmors->RemoveData(armour(1)); }},
        {"a row left empty", [&] { user.UserArmors->GetList()[0] = nullptr; }},
        {"every row gone", [&] { user.UserArmors->GetList().clear(); }},
        {"a weapon", [&] { user.UserWeapons->AddData(WeaponRow(5)); }},
    };
    // Kept across all the steps, so each save starts with the texts left by the step before. A
    // fresh object per step would leave reuse after a change untested.
    DungeonInterruptData::TableTexts kept;
    for (const auto& step : steps) {
        step.apply();
        // Copies the live tables again after the change; a snapshot made before it could miss
        // added or removed rows.
        DungeonInterruptData data = Saved();
        // The first comparison covers a save after a change. The second repeats it with nothing
        // changed, when the kept texts already belong to the current rows.
        EXPECT_EQ(data.ToJson(kept), data.ToJson()) << step.change;
        EXPECT_EQ(data.ToJson(kept), data.ToJson()) << step.change << ", written again";
    }
}

// Reusing a kept text must not silence the warning that the text had to be mended.
TEST_F(Snapshot, TextMendedByTheWriterIsLoggedAtEverySave) {
    User().UserArmors->AddData(Armour(1));
    // The byte 0xFF cannot occur in valid UTF-8. The space after it also ends the hex escape,
    // which would otherwise take in following hex digits such as the b of "byte".
    User().UserArmors->GetList().front()->CreatedAt = "bad \xff byte";
    DungeonInterruptData::TableTexts kept;
    LogCapture log;
    const DungeonInterruptData data = Saved();
    const std::string first = data.ToJson(kept);
    const size_t once = log.Count(engine::LogLevel::Warning);
    // Without this check the last comparison would also hold with no warnings at all, as 0 equals
    // twice 0.
    EXPECT_GT(once, 0u);
    EXPECT_EQ(data.ToJson(kept), first);
    // The second save returns the same text and must add as many warnings as the first, so the
    // total doubles.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2 * once);
}
