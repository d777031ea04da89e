/*
 * Checks loadout rows, unit rows and the single dungeon-run equipment row through the user tables
 * of the test fixture. Rows come in as JSON through Import or as objects built by the test, and
 * results are read from the slot fields, from serialized text and from the captured log. Equipment
 * is named by serial (DropCount) alone, so a loadout can hold a serial for which no table has a
 * piece, and several tests pin what happens then. Master rows have to be added before calls that
 * resolve equipment, levels or skill tree nodes.
 */
#include <gtest/gtest.h>

#include "UserTableTestSupport.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"
#include "gamedata/master/units/UnitInitialMyset.h"
#include "gamedata/master/units/UnitLevelStatus.h"
#include "gamedata/master/units/UnitSkillTree.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "support/LogCapture.h"

using namespace GameLogic;

namespace {

// Builds one loadout row as JSON text. The keys stand in the order the serializer writes them,
// because the round-trip test compares whole strings. Id is 100 + mysetId, so Myset(4, ...) has Id
// 104 and a mix-up of the two ids shows. Each armour serial equals the number of its field, which
// exposes a value that lands in the wrong one.
std::string Myset(int mysetId, bool main, int unitId, int weapon = 0) {
    return R"({"Id":)" + std::to_string(100 + mysetId) + R"(,"MysetId":)" + std::to_string(mysetId) + R"(,"IsMain":)" +
           (main ? "true" : "false") + R"(,"UnitId":)" + std::to_string(unitId) + R"(,"WeaponDropCount":)" +
           std::to_string(weapon) +
           R"(,"ArmorDropCount1":1,"ArmorDropCount2":2,"ArmorDropCount3":3,"ArmorDropCount4":4,)"
           R"("ArmorDropCount5":5,"ArmorDropCount6":6,"ArmorDropCount7":7,"ArmorDropCount8":8,)"
           R"("ActiveSkillId1":31,"ActiveSkillId2":32,"ActiveSkillId3":0,"ActiveSkillId4":0,"ActiveSkillId5":35})";
}

// activeSkills is pasted in as raw JSON, so a test can also pass a nested record that lacks a
// field. Exp has a fraction so that the round trip covers one.
std::string Unit(int unitId, int level, const std::string& activeSkills) {
    return R"({"Id":1,"UnitId":)" + std::to_string(unitId) + R"(,"Level":)" + std::to_string(level) +
           R"(,"Exp":1250.5,"UsingSkillPoint":3,"ActiveSkills":)" + activeSkills +
           R"(,"SkillTrees":[{"SkillTreeId":4,"No":1}]})";
}

// The constructor runs again for each test, so each starts from these master rows. AddMaster adds
// to the rows already held: later tests add more armour and still rely on 2001 and 2002.
class UserLoadouts : public user_test::UserTables {
protected:
    UserLoadouts() {
        // Weapon 1001 and armour 2001 fit unit 1 only; armour 2002 fits both units.
        AddMaster<Weapon>(R"([{"WeaponId":1001,"UnitEquipmentGroupId":1,"Attack":10}])");
        AddMaster<Armor>(R"([{"ArmorId":2001,"ArmorType":1,"UnitEquipmentGroupId":1,"Defense":5},
                              {"ArmorId":2002,"ArmorType":1,"UnitEquipmentGroupId":3,"Defense":5}])");
        // One row links one unit to a group. Group 3 has two rows, so armour 2002 fits units 1 and
        // 2, while group 1 has no row for unit 2, which rules out weapon 1001 and armour 2001.
        AddMaster<UnitEquipmentGroup>(
            R"([{"GroupId":1,"UnitId":1},{"GroupId":3,"UnitId":1},{"GroupId":3,"UnitId":2}])");
    }

    // Looks a row up by MysetId, not by Id. The result is the object the table holds, so a change
    // made through it is seen by later calls.
    std::shared_ptr<UserMyset::Data> Loadout(int mysetId) { return User().UserMysets->GetData(mysetId); }
};

} // namespace

TEST_F(UserLoadouts, MysetRowsRoundTripWithEveryField) {
    // The comparison is on text, so key order, number format and row order all count. The two rows
    // differ in main flag, unit and weapon serial.
    const std::string rows = "[" + Myset(1, true, 1, 9) + "," + Myset(2, false, 2) + "]";
    ASSERT_TRUE(Import<UserMyset>(rows));
    EXPECT_EQ(App::JsonUtils::SerializeList(User().UserMysets->GetList()), rows);
}

TEST_F(UserLoadouts, ArmourSerialFieldsFollowTheirOwnSlotOrder) {
    // Pairs each slot with the field that must store it. The position in this array is also the
    // expected position in GetEquipmentDic, so the entries can't be reordered on their own.
    const std::pair<EquipmentSlot, int32_t UserMyset::Data::*> fields[] = {
        {EquipmentSlot::Weapon, &UserMyset::Data::WeaponDropCount},
        {EquipmentSlot::Head, &UserMyset::Data::ArmorDropCount1},
        {EquipmentSlot::Body, &UserMyset::Data::ArmorDropCount2},
        {EquipmentSlot::Arm, &UserMyset::Data::ArmorDropCount3},
        {EquipmentSlot::Waist, &UserMyset::Data::ArmorDropCount4},
        {EquipmentSlot::Leg, &UserMyset::Data::ArmorDropCount5},
        {EquipmentSlot::Neck, &UserMyset::Data::ArmorDropCount6},
        {EquipmentSlot::FingerRight, &UserMyset::Data::ArmorDropCount7},
        {EquipmentSlot::FingerLeft, &UserMyset::Data::ArmorDropCount8},
    };
    for (size_t i = 0; i < std::size(fields); ++i) {
        const auto [slot, field] = fields[i];
        // Fresh objects in each pass keep the serials of earlier slots out of the count below.
        UserMyset::Data loadout;
        UserDungeonEquipment::Data run;
        loadout.SetEquipment(slot, 42);
        run.SetEquipment(slot, 42);
        EXPECT_EQ(loadout.*field, 42) << static_cast<int>(slot);
        EXPECT_EQ(run.GetEquipmentDic().Get(slot), 42) << static_cast<int>(slot);
        const auto dic = loadout.GetEquipmentDic();
        ASSERT_EQ(dic.size(), 9u);
        EXPECT_EQ(dic[i].first, slot) << "the map lists the slots in field order";
        EXPECT_EQ(dic[i].second, 42);
        int held = 0;
        // The comparison adds 1 for each slot that holds a serial, so a total of 1 means that only
        // the slot just set was written.
        for (const auto& [other, serial] : dic) held += serial != 0;
        EXPECT_EQ(held, 1) << "no other field is written";
    }
}

TEST_F(UserLoadouts, ASlotOutsideTheNineIsRefusedWithItsMessage) {
    UserMyset::Data loadout;
    // The ids 3 and 8 differ so that each message can be told apart. The run row prints its UnitId
    // after the words "myset id", which is why 8 is expected there.
    loadout.MysetId = 3;
    UserDungeonEquipment::Data run;
    run.UnitId = 8;
    LogCapture log;
    loadout.SetEquipment(EquipmentSlot::UNSPECIFIED, 5);
    // The cast yields a value that the message prints as the plain number 12, whereas UNSPECIFIED
    // is printed by name.
    run.SetEquipment(static_cast<EquipmentSlot>(12), 5);
    EXPECT_TRUE(log.Contains("存在しない装備部位にセットしてるぞ！ \n myset id : 3, \n iTargetSlot UNSPECIFIED"));
    EXPECT_TRUE(log.Contains("存在しない装備部位にセットしてるぞ！ \n myset id : 8, \n iEquipmentSlot 12"));
    // A refused call must leave all the slots at 0 rather than fall through to one of them.
    for (const auto& [slot, serial] : loadout.GetEquipmentDic()) EXPECT_EQ(serial, 0);
    for (const auto& [slot, serial] : run.GetEquipmentDic()) EXPECT_EQ(serial, 0);
}

TEST_F(UserLoadouts, APieceIsFoundByItsSerialInFieldOrder) {
    UserMyset::Data loadout;
    // The same serial goes into the weapon field and two armour fields. Weapons and armour have
    // separate serials, so the lookup must search only the fields of the piece's own sort: armour
    // 7 is found at Head although the weapon field comes first.
    loadout.SetEquipment(EquipmentSlot::FingerLeft, 7);
    loadout.SetEquipment(EquipmentSlot::Head, 7);
    loadout.SetEquipment(EquipmentSlot::Weapon, 7);
    UserArmor::Data armour(2001, 1, 1);
    armour.DropCount = 7;
    UserWeapon::Data weapon(1001, 1, 1);
    weapon.DropCount = 7;
    EXPECT_EQ(loadout.GetEquipmentSlot(armour), EquipmentSlot::Head) << "the first armour field wins";
    EXPECT_EQ(loadout.GetEquipmentSlot(weapon), EquipmentSlot::Weapon);
    // DropCount stays 0 here. Head holds 7, so the first armour field equal to 0 is
    // ArmorDropCount2, the body slot.
    UserArmor::Data starter(2001, 1, 1);
    EXPECT_EQ(loadout.GetEquipmentSlot(starter), EquipmentSlot::Body) << "serial 0 matches the first empty armour slot";
    weapon.DropCount = 8;
    EXPECT_EQ(loadout.GetEquipmentSlot(weapon), EquipmentSlot::UNSPECIFIED);

    // Taking off by piece empties just the first matching slot: Head goes to 0 while the equal
    // serial at FingerLeft stays until that slot is named.
    loadout.TakeOffEquipment(armour);
    EXPECT_EQ(loadout.ArmorDropCount1, 0);
    EXPECT_EQ(loadout.ArmorDropCount8, 7);
    loadout.TakeOffEquipment(EquipmentSlot::FingerLeft);
    EXPECT_EQ(loadout.ArmorDropCount8, 0);
}

TEST_F(UserLoadouts, JobChangeEmptiesOnlyWhatTheNewUnitCannotWear) {
    // This weapon and the first armour below both have serial 1. They live in different tables, so
    // the loadout can hold 1 in both its weapon and head fields without a clash.
    ASSERT_TRUE(Import<UserWeapon>(R"([{"Id":1,"DropCount":1,"StorageType":1,"IsFavorite":false,"WeaponId":1001,
        "Rarity":1,"Level":1,"LevelUpValue":0,"Attribute":0,"IsDisabled":0,"EnchantSkillId1":0,"EnchantSkillId2":0,
        "EnchantSkillId3":0,"EnchantSkillId4":0,"EnchantSkillRate1":0,"EnchantSkillRate2":0,"EnchantSkillRate3":0,
        "EnchantSkillRate4":0,"CreatedAt":""}])"));
    auto armour = [](int dropCount, int armorId) {
        auto row = std::make_shared<UserArmor::Data>(armorId, 1, 1);
        row->DropCount = dropCount;
        return row;
    };
    User().UserArmors->Import({armour(1, 2001), armour(2, 2002)});
    UserMyset::Data loadout;
    loadout.UnitId = 1;
    loadout.SetEquipment(EquipmentSlot::Weapon, 1);
    loadout.SetEquipment(EquipmentSlot::Head, 1);
    loadout.SetEquipment(EquipmentSlot::Neck, 2);
    loadout.SetEquipment(EquipmentSlot::Leg, 99); // a serial no table holds
    // Each serial is resolved to its piece and the piece's group is checked for unit 2. Weapon
    // 1001 and armour 2001 are in group 1 and are emptied; armour 2002 is in group 3 and stays. It
    // stays although it is a head piece at the neck, so JobChange tests the unit and not the slot.
    loadout.JobChange(2);
    EXPECT_EQ(loadout.UnitId, 2);
    EXPECT_EQ(loadout.WeaponDropCount, 0);
    EXPECT_EQ(loadout.ArmorDropCount1, 0);
    EXPECT_EQ(loadout.ArmorDropCount6, 2);
    EXPECT_EQ(loadout.ArmorDropCount5, 99) << "a piece that is gone is skipped";
    EXPECT_FALSE(loadout.NeedUpdate) << "the command that changes the unit marks it";
}

TEST_F(UserLoadouts, OneMainLoadoutAndTheLocalFlagSurvivesAMerge) {
    EXPECT_EQ(User().GetMainMyset(), nullptr);
    // Import accepts two rows marked main and does not settle which one counts; GetMainMyset takes
    // the first in the list.
    ASSERT_TRUE(Import<UserMyset>("[" + Myset(1, false, 1) + "," + Myset(2, true, 1) + "," + Myset(3, true, 1) + "]"));
    EXPECT_EQ(User().GetMainMyset(), Loadout(2)) << "the first marked main";
    // SetMain works on the whole table: it marks this row and clears the mark on rows 2 and 3.
    Loadout(1)->SetMain();
    EXPECT_EQ(User().GetMainMyset(), Loadout(1));
    EXPECT_FALSE(Loadout(2)->IsMain);
    EXPECT_FALSE(Loadout(3)->IsMain);

    // Keeping the pointer lets the test tell an update in place from a replaced object. NeedUpdate
    // is not part of the JSON, so it survives only if the import writes into the object already
    // held.
    const auto held = Loadout(3);
    held->NeedUpdate = true;
    ASSERT_TRUE(Import<UserMyset>("[" + Myset(3, false, 2) + "]"));
    EXPECT_EQ(Loadout(3), held);
    EXPECT_EQ(held->UnitId, 2);
    EXPECT_TRUE(held->NeedUpdate);
    // Row 1 was main before this import and is not in the imported list, so the null result shows
    // that it no longer counts.
    EXPECT_EQ(User().GetMainMyset(), nullptr);
}

TEST_F(UserLoadouts, CopiesTakeTheirOwnFieldSets) {
    ASSERT_TRUE(Import<UserMyset>("[" + Myset(4, true, 1, 9) + "]"));
    const auto source = Loadout(4);
    source->NeedUpdate = true;

    // Clone carries over what the JSON carries, skill ids included, which is why the serialized
    // texts match while NeedUpdate falls back to false.
    const auto clone = source->Clone();
    EXPECT_EQ(App::JsonUtils::Serialize(*clone), App::JsonUtils::Serialize(*source));
    EXPECT_FALSE(clone->NeedUpdate) << "the flag is not a JSON field";

    const auto copy = source->GetCopy();
    EXPECT_EQ(copy->Id, 104);
    EXPECT_TRUE(copy->IsMain);
    EXPECT_EQ(copy->WeaponDropCount, 9);
    EXPECT_EQ(copy->ArmorDropCount8, 8);
    EXPECT_EQ(copy->ActiveSkillId1, 0) << "the skill ids are not copied";
    UserMyset::Data target;
    // The preset 77 differs from both the source's 35 and the default 0, so it shows that CopyFrom
    // leaves the skill ids of its target alone instead of copying or clearing them.
    target.ActiveSkillId5 = 77;
    target.CopyFrom(*source);
    EXPECT_EQ(target.MysetId, 4);
    EXPECT_EQ(target.ArmorDropCount6, 6);
    EXPECT_EQ(target.ActiveSkillId5, 77);
}

TEST_F(UserLoadouts, UnitLevelsAreClampedAndSkillPointsNeverNegative) {
    // Pairs of stored level and level seen, with 1 to 99 as the range. Level itself can hold a
    // value outside it: GetLevel clamps while reading, and SetLevel clamps before it stores, so
    // 120 is read as 99 and also saved as 99.
    const std::pair<int32_t, int32_t> levels[] = {{0, 1}, {-5, 1}, {1, 1}, {50, 50}, {99, 99}, {120, 99}};
    for (const auto& [stored, seen] : levels) {
        UserUnit::Data unit;
        unit.Level = stored;
        EXPECT_EQ(unit.GetLevel(), seen) << stored;
        unit.SetLevel(stored);
        EXPECT_EQ(unit.Level, seen) << stored;
    }
    AddMaster<UnitLevelStatus>(R"([{"UnitId":1,"Level":10,"SkillPoint":8}])");
    // The remainder is the 8 points of the level row minus the points in use, held at 0 or above:
    // 8 - 12 gives 0. In the last pair 8 + 2147483648 doesn't fit in 32 bits, so the difference
    // has to be formed in a wider type and capped at 2147483647.
    const std::pair<int32_t, int32_t> spent[] = {{3, 5}, {8, 0}, {12, 0}, {-2147483648, 2147483647}};
    for (const auto& [using_, remaining] : spent) {
        UserUnit::Data unit;
        unit.UnitId = 1;
        unit.Level = 10;
        unit.UsingSkillPoint = using_;
        EXPECT_EQ(unit.GetRemainingSkillPoint(), remaining) << using_;
    }
    // There is no master row for level 11, and that counts as no points rather than as an error.
    UserUnit::Data noRow;
    noRow.UnitId = 1;
    noRow.Level = 11;
    EXPECT_EQ(noRow.GetRemainingSkillPoint(), 0);
}

TEST_F(UserLoadouts, UnitRowsRoundTripWithTheirNestedLists) {
    const std::string row = Unit(1, 12, R"([{"SkillId":501,"Level":2},{"SkillId":503,"Level":1}])");
    ASSERT_TRUE(Import<UserUnit>("[" + row + "]"));
    const auto unit = User().UserUnits->GetData(1);
    EXPECT_TRUE(unit->IsUnlocked(503));
    EXPECT_FALSE(unit->IsUnlocked(502));
    EXPECT_EQ(App::JsonUtils::Serialize(*unit), row);

    LogCapture log;
    // The import as a whole still succeeds, since a bad row is skipped and logged with its index
    // counted from 0. The unit already held keeps level 12 instead of taking 13.
    ASSERT_TRUE(Import<UserUnit>("[" + Unit(1, 13, R"([{"SkillId":501}])") + "]"));
    EXPECT_TRUE(log.Contains("UserUnits: row 0 skipped, it \"ActiveSkills\" [0] lacks \"Level\""));
    EXPECT_EQ(unit->Level, 12) << "a nested record lacking a field costs its row";
}

TEST_F(UserLoadouts, RunSkillSlotsFollowTheUnlockedSkillTreeNodes) {
    // Nodes by number: 1 -> 501, 2 -> 502, 3 -> 503 (given out of order); unit 1 has 501 and 503.
    AddMaster<UnitSkillTree>(R"([{"UnitId":1,"SkillTreeId":1,"No":3,"SkillId":503},
                                  {"UnitId":1,"SkillTreeId":1,"No":1,"SkillId":501},
                                  {"UnitId":2,"SkillTreeId":1,"No":2,"SkillId":900},
                                  {"UnitId":1,"SkillTreeId":1,"No":2,"SkillId":502}])");
    // The unit must be in place before the run row is imported, because that import fills the
    // skill slots from the unit's unlocked skills.
    ASSERT_TRUE(Import<UserUnit>("[" + Unit(1, 1, R"([{"SkillId":501,"Level":1},{"SkillId":503,"Level":1}])") + "]"));
    const std::string run = R"({"Id":1,"UnitId":1,"WeaponDropCount":4,"ArmorDropCount1":0,"ArmorDropCount2":0,
        "ArmorDropCount3":0,"ArmorDropCount4":0,"ArmorDropCount5":0,"ArmorDropCount6":0,"ArmorDropCount7":0,
        "ArmorDropCount8":0,"ActiveSkillId1":9,"ActiveSkillId2":9,"ActiveSkillId3":9,"ActiveSkillId4":44,"ActiveSkillId5":55})";
    EXPECT_EQ(User().GetUserDungeonEquipment(), nullptr);
    ASSERT_TRUE(Import<UserDungeonEquipment>(run)) << "the single row travels as an object";
    const auto row = User().GetUserDungeonEquipment();
    ASSERT_TRUE(row);
    // A node's number picks its slot. 501 and 503 are unlocked and fill slots 1 and 3, 502 is not
    // and turns slot 2 to 0. Numbers 4 and 5 have no node yet, so 44 and 55 stay as imported.
    EXPECT_EQ(row->GetActiveSkillIDs(), (std::array<int32_t, 5>{501, 0, 503, 44, 55})) << "the import refreshed them";
    // Slots are numbered from 1, which leaves 0 free to mean that the skill is in no slot.
    EXPECT_EQ(row->GetSlotNo(503), 3);
    EXPECT_EQ(row->GetSlotNo(0), 2) << "the first empty slot";
    EXPECT_EQ(row->GetSlotNo(777), 0);

    // Six nodes: the sixth has no slot.
    AddMaster<UnitSkillTree>(R"([{"UnitId":1,"SkillTreeId":2,"No":4,"SkillId":504},
                                  {"UnitId":1,"SkillTreeId":2,"No":5,"SkillId":505},
                                  {"UnitId":1,"SkillTreeId":2,"No":6,"SkillId":506}])");
    // Changing the unit's list directly doesn't touch the run row, so UpdateActiveSkill has to be
    // called afterwards.
    User().UserUnits->GetData(1)->ActiveSkills.push_back({506, 1});
    LogCapture log;
    row->UpdateActiveSkill();
    EXPECT_TRUE(log.Contains("存在しないスキルスロットだぞ！ : 6"));
    // Nodes 4 and 5 now exist but are locked, so 44 and 55 give way to 0. Skill 506 is unlocked,
    // yet its number 6 lies past the five slots: it is logged and dropped.
    EXPECT_EQ(row->GetActiveSkillIDs(), (std::array<int32_t, 5>{501, 0, 503, 0, 0}));

    // Clearing the log limits the count below to the next two calls, a read of slot 0 and a write
    // to slot 6. Both are outside 1 to 5 and log an error each.
    log.Clear();
    EXPECT_EQ(row->GetActiveSkillId(0), 0);
    row->AssignActiveSkill(6, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(UserLoadouts, ABadRunRowKeepsTheHeldOne) {
    const std::string run = R"({"Id":1,"UnitId":1,"WeaponDropCount":4,"ArmorDropCount1":0,"ArmorDropCount2":0,
        "ArmorDropCount3":0,"ArmorDropCount4":0,"ArmorDropCount5":0,"ArmorDropCount6":0,"ArmorDropCount7":0,
        "ArmorDropCount8":0,"ActiveSkillId1":0,"ActiveSkillId2":0,"ActiveSkillId3":0,"ActiveSkillId4":0,"ActiveSkillId5":0})";
    ASSERT_TRUE(Import<UserDungeonEquipment>(run));
    const auto held = User().GetUserDungeonEquipment();
    LogCapture log;
    // UnitId is text where a number is needed and the serials are absent. The test leaves the
    // return value unchecked and pins only that the held object and its values stay.
    Import<UserDungeonEquipment>(R"({"Id":1,"UnitId":"one"})");
    EXPECT_EQ(User().GetUserDungeonEquipment(), held);
    EXPECT_EQ(held->WeaponDropCount, 4);
}

TEST_F(UserLoadouts, EquipmentListsTakeWeaponsThenArmour) {
    EXPECT_TRUE(User().GetUserEquipmentList().empty());
    auto weapon = [](int dropCount, StorageType storage) {
        auto row = std::make_shared<UserWeapon::Data>(1001, 1, 1);
        row->DropCount = dropCount;
        row->StorageType = storage;
        return row;
    };
    auto armour = [](int dropCount, StorageType storage) {
        auto row = std::make_shared<UserArmor::Data>(2001, 1, 1);
        row->DropCount = dropCount;
        row->StorageType = storage;
        return row;
    };
    // Armour is imported first on purpose of order: the combined list must still be weapons 5 and
    // 6, then armour 1 and 2. Filtering by Home keeps that order and leaves 6 and 1.
    User().UserArmors->Import({armour(1, StorageType::Home), armour(2, StorageType::Bag)});
    User().UserWeapons->Import({weapon(5, StorageType::Bag), weapon(6, StorageType::Home)});
    const auto all = User().GetUserEquipmentList();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->GetKind(), KindInformation::Kind::Weapon);
    EXPECT_EQ(all[1]->GetDropCount(), 6);
    EXPECT_EQ(all[2]->GetKind(), KindInformation::Kind::Armor);
    EXPECT_EQ(all[3]->GetDropCount(), 2);
    const auto home = User().GetUserEquipmentList(StorageType::Home);
    ASSERT_EQ(home.size(), 2u);
    EXPECT_EQ(home[0]->GetDropCount(), 6);
    EXPECT_EQ(home[1]->GetDropCount(), 1);
    EXPECT_TRUE(User().GetUserEquipmentList(StorageType::Present).empty());
}

TEST_F(UserLoadouts, EmptySlotsWearTheUnitsStarterPieces) {
    // Unit 1 starts with weapon 1001 and head piece 2001; unit 2 with head piece 2002 only. Body
    // piece 2201 fits unit 1, but only the body slot.
    AddMaster<Armor>(R"([{"ArmorId":2201,"ArmorType":3,"UnitEquipmentGroupId":1,"Defense":5}])");
    AddMaster<UnitInitialMyset>(
        R"([{"UnitId":1,"WeaponId":1001,"ArmorId1":2001,"ArmorId2":2201},{"UnitId":2,"ArmorId1":2002,"ArmorId2":2201}])");
    // Adds one piece to the armour table and returns the same object, so that later checks can
    // compare pointers.
    auto owned = [&](int dropCount, int armorId) {
        auto row = std::make_shared<UserArmor::Data>(armorId, 1, 1);
        row->DropCount = dropCount;
        User().UserArmors->AddData(row);
        return row;
    };
    const auto cap = owned(3, 2001);
    const auto mail = owned(4, 2201);

    UserMyset::Data loadout;
    loadout.UnitId = 1;
    // Serial 0 means an empty slot. With false as second argument the unit's starter piece stands
    // in for it; with true the result is null.
    const auto starterHead = loadout.GetEquipment(EquipmentSlot::Head, false);
    ASSERT_TRUE(starterHead);
    EXPECT_EQ(starterHead->GetEquipmentId(), 2001);
    EXPECT_EQ(starterHead->GetDropCount(), 0);
    EXPECT_EQ(loadout.GetEquipment(EquipmentSlot::Head, true), nullptr);
    EXPECT_EQ(loadout.GetEquipment(EquipmentSlot::Neck, false), nullptr) << "no starter piece there";
    EXPECT_EQ(loadout.GetEquipment(EquipmentSlot::UNSPECIFIED, false), nullptr);
    EXPECT_EQ(loadout.GetInitialEquipment(EquipmentSlot::Head), starterHead) << "made once";
    // IsEquipping compares objects, so it depends on the starter piece being the same one on each
    // request.
    EXPECT_TRUE(loadout.IsEquipping(*starterHead));

    loadout.SetEquipment(EquipmentSlot::Head, 3);
    EXPECT_EQ(loadout.GetEquipment(EquipmentSlot::Head, false), cap);
    EXPECT_TRUE(loadout.IsEquipping(*cap));
    UserArmor::Data lookalike(2001, 1, 1);
    lookalike.DropCount = 3;
    EXPECT_FALSE(loadout.IsEquipping(lookalike)) << "the very object, not an equal one";
    loadout.SetEquipment(EquipmentSlot::Arm, 77);
    EXPECT_EQ(loadout.GetEquipment(EquipmentSlot::Arm, false), nullptr) << "a lost serial has no starter fallback";

    // The change empties Head, which opens the starter fallback again. The starter must now come
    // from unit 2's row and not from the piece already made for unit 1. That row names no weapon,
    // so the weapon slot gives null.
    loadout.JobChange(2);
    EXPECT_EQ(loadout.ArmorDropCount1, 0) << "unit 2 cannot wear the cap";
    EXPECT_EQ(loadout.GetEquipment(EquipmentSlot::Head, false)->GetEquipmentId(), 2002) << "the new unit's starter";
    EXPECT_EQ(loadout.GetEquipment(EquipmentSlot::Weapon, false), nullptr);
}

TEST_F(UserLoadouts, ForcedDisarmamentEmptiesWhatDoesNotFit) {
    AddMaster<Armor>(R"([{"ArmorId":2201,"ArmorType":3,"UnitEquipmentGroupId":1,"Defense":5},
                          {"ArmorId":2701,"ArmorType":7,"UnitEquipmentGroupId":1,"Defense":5}])");
    AddMaster<UnitInitialMyset>(R"([{"UnitId":1,"WeaponId":1001,"ArmorId1":2001,"ArmorId2":2201}])");
    for (const auto& [dropCount, armorId] : {std::pair{4, 2201}, std::pair{5, 2701}}) {
        auto row = std::make_shared<UserArmor::Data>(armorId, 1, 1);
        row->DropCount = dropCount;
        User().UserArmors->AddData(row);
    }
    // Each piece suits both unit 1 and its slot, the ring (type 7) being allowed on the left
    // finger. With nothing to remove the call returns false and doesn't mark the loadout.
    UserMyset::Data fits;
    fits.UnitId = 1;
    fits.SetEquipment(EquipmentSlot::FingerLeft, 5);
    fits.SetEquipment(EquipmentSlot::Body, 4);
    EXPECT_FALSE(fits.ForcedDisarmamentOfUnavailableEquipment());
    EXPECT_EQ(fits.ArmorDropCount8, 5);
    EXPECT_FALSE(fits.NeedUpdate);

    UserMyset::Data misplaced;
    misplaced.UnitId = 1;
    // The body piece fits unit 1 but not the neck. Unlike JobChange, this check also looks at the
    // slot, so the field is emptied, the call returns true and NeedUpdate is set.
    misplaced.SetEquipment(EquipmentSlot::Neck, 4);
    misplaced.SetEquipment(EquipmentSlot::Leg, 99); // no such piece: left alone
    EXPECT_TRUE(misplaced.ForcedDisarmamentOfUnavailableEquipment());
    EXPECT_EQ(misplaced.ArmorDropCount6, 0);
    EXPECT_EQ(misplaced.ArmorDropCount5, 99);
    EXPECT_TRUE(misplaced.NeedUpdate);
}
