/*
 * Exercises the weapon and armour tables end to end: rows arrive as JSON text, merge into the held
 * rows by DropCount, and are then asked for values, names, slots and enchant effects. The fixture
 * registers master rows first, because a piece derives its value, name and equip rules from them.
 * Later imports must update a held row in the same object, so the tests keep pointers across
 * merges and compare them. The slot table test needs no fixture, and the last test registers its
 * own master through Binder.
 */
#include <gtest/gtest.h>

#include "UserTableTestSupport.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "gamedata/attribute/IAttribute.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Effect.h"
#include "gamedata/master/equipment/EffectGroup.h"
#include "gamedata/master/equipment/EnchantSkill.h"
#include "gamedata/master/units/UnitEquipmentGroup.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/equipment/IEquipmentExtension.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/Binder.h"
#include "support/LogCapture.h"

using namespace GameLogic;

namespace {

// A great sword of attack 100 wearable by unit 1; a head piece (40), a finger piece (60) and a
// body piece of group 2, which only unit 2 may wear.
class UserEquipment : public user_test::UserTables {
protected:
    // These rows must be in place before a test imports pieces: the computed value of a piece
    // starts from its master's Attack or Defense, and a piece without a master row answers 0.
    UserEquipment() {
        AddMaster<Weapon>(R"([{"WeaponId":1001,"WeaponType":2,"Name":"Blade","UnitEquipmentGroupId":1,
                               "Attack":100,"ResourceName":"1001"}])");
        AddMaster<Armor>(
            R"([{"ArmorId":2001,"ArmorType":1,"Name":"Cap","UnitEquipmentGroupId":1,"Defense":40,"ResourceName":"2001_a"},
                              {"ArmorId":2701,"ArmorType":7,"Name":"Ring","UnitEquipmentGroupId":1,"Defense":60,"ResourceName":"2701_b"},
                              {"ArmorId":2201,"ArmorType":3,"Name":"Mail","UnitEquipmentGroupId":2,"Defense":80,"ResourceName":"2201_c"}])");
        // A piece names a group and the group names the units that may wear it. Blade is in group
        // 1, which lists unit 1, so IsEquipable(1) holds and IsEquipable(2) does not.
        AddMaster<UnitEquipmentGroup>(R"([{"GroupId":1,"UnitId":1},{"GroupId":2,"UnitId":2}])");
    }

    UserWeapon& Weapons() { return *User().UserWeapons; }
    UserArmor& Armors() { return *User().UserArmors; }
};

// A whole weapon row as the server sends it, with the value the client computes for it.
std::string WeaponRow(int dropCount, int level, int storage = 1) {
    // The field order matters, since the round-trip test compares the serialized row as text.
    // Every row has Id 7 and differs by DropCount. LevelUpValue is sent as 0 so that a correct
    // value afterwards can only come from the client. Slot 1 holds skill 11 at rate 0 and slot 3
    // skill 13 at rate 500; other tests build on these numbers.
    return R"({"Id":7,"DropCount":)" + std::to_string(dropCount) + R"(,"StorageType":)" + std::to_string(storage) +
           R"(,"IsFavorite":true,"WeaponId":1001,"Rarity":3,"Level":)" + std::to_string(level) +
           R"(,"LevelUpValue":0,"Attribute":2,"IsDisabled":1,"EnchantSkillId1":11,"EnchantSkillId2":0,)"
           R"("EnchantSkillId3":13,"EnchantSkillId4":0,"EnchantSkillRate1":0,"EnchantSkillRate2":0,)"
           R"("EnchantSkillRate3":500,"EnchantSkillRate4":0,"CreatedAt":"2024-05-01 12:30:00"})";
}

} // namespace

TEST_F(UserEquipment, WeaponRowsRoundTripWithEveryFieldAndTheirComputedValue) {
    // The server's value is replaced by the client's own: rarity 3 (factor 1.9), attack 100,
    // level 10: floor(1.9 x 100 x (1.0018^10 - 1) / 0.0018) = 1915.
    ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(5, 10) + "]"));
    // The key is DropCount, 5 here, not the Id of 7 that all these rows share.
    const auto row = Weapons().GetData(5);
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(row->LevelUpValue, 1915);
    EXPECT_EQ(row->StorageType, StorageType::Bag);
    EXPECT_EQ(row->Attribute, AttributeType::Water);

    std::string expected = WeaponRow(5, 10);
    // 16 is the length of the text being replaced, key, colon and the single 0 included. The
    // computed value is the only difference expected between the row sent and the row written.
    expected.replace(expected.find("\"LevelUpValue\":0"), 16, "\"LevelUpValue\":1915");
    std::erase(expected, '\n');
    EXPECT_EQ(App::JsonUtils::Serialize(*row), expected);
    // The table writes itself as a named member without surrounding braces, so the result is a
    // fragment to be placed inside a larger object.
    EXPECT_EQ(Weapons().ToJson(), "\"UserWeapons\":[" + expected + "]");
}

TEST_F(UserEquipment, ArmorRowsRoundTripUnderTheirOwnMasterIdField) {
    // LevelUpValue is already what the client computes, 40 for a rarity 1, level 1 piece of
    // defence 40, so the row must come back unchanged. The negative rate in slot 4 and the
    // CreatedAt text with a T must survive as they are.
    const std::string row =
        R"({"Id":1,"DropCount":3,"StorageType":2,"IsFavorite":false,"ArmorId":2001,"Rarity":1,"Level":1,)"
        R"("LevelUpValue":40,"Attribute":0,"IsDisabled":0,"EnchantSkillId1":0,"EnchantSkillId2":0,"EnchantSkillId3":0,)"
        R"("EnchantSkillId4":9,"EnchantSkillRate1":0,"EnchantSkillRate2":0,"EnchantSkillRate3":0,"EnchantSkillRate4":-20,)"
        R"("CreatedAt":"2024-01-02T03:04:05"})";
    ASSERT_TRUE(Import<UserArmor>("[" + row + "]"));
    EXPECT_EQ(App::JsonUtils::SerializeList(Armors().GetList()), "[" + row + "]");
}

TEST_F(UserEquipment, AMergeOverwritesHeldRowsInPlaceAndKeepsTheirOrder) {
    ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(1, 1) + "," + WeaponRow(2, 1) + "]"));
    const auto first = Weapons().GetData(1);
    const auto second = Weapons().GetData(2);
    // The incoming order is 3, 2 but the table ends as 2, 3: the held row keeps its place, the new
    // one goes behind it, and row 1, absent from the reply, is dropped.
    ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(3, 1) + "," + WeaponRow(2, 10) + "]"));
    ASSERT_EQ(Weapons().GetList().size(), 2u);
    EXPECT_EQ(Weapons().GetList()[0], second) << "a held row keeps its object";
    EXPECT_DOUBLE_EQ(second->LevelUpValue, 1915) << "and its after-read step runs";
    EXPECT_EQ(Weapons().GetList()[1]->DropCount, 3);
    // The test's own pointer is the last owner, which shows that the table let go of row 1. The
    // row itself stays usable for whoever still holds it.
    EXPECT_EQ(first.use_count(), 1) << "a row no longer listed leaves the table";
}

TEST_F(UserEquipment, ABadRowIsSkippedAloneAndTheHeldRowOfItsKeyStays) {
    ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(1, 1) + "," + WeaponRow(2, 1) + "]"));
    const auto held = Weapons().GetData(2);
    // Cuts one field out of a row. The opening quote and the colon in the search keep "Level" from
    // matching LevelUpValue. The end is the next comma or brace, so this works only for values
    // that contain neither.
    auto without = [](std::string row, const std::string& field) {
        size_t at = row.find("\"" + field + "\":");
        size_t end = row.find_first_of(",}", at);
        if (row[end] == ',') {
            ++end;
        } else {
            --at; // the last field: its leading comma goes
        }
        row.erase(at, end - at);
        return row;
    };
    // The text to replace must occur in the row: a failed find yields npos, and
    // std::string::replace throws out_of_range on it.
    auto replaced = [](std::string row, const std::string& from, const std::string& to) {
        row.replace(row.find(from), from.size(), to);
        return row;
    };
    // The bad rows share the key of held row 2 but carry level 10 where it has 1, so a row applied
    // in part would show in its level or value.
    const std::string bad = WeaponRow(2, 10);
    // Each case breaks a single field and leaves DropCount readable, so the table can tell which
    // held row the bad one belongs to. 4294967296 is 2^32, which would turn into 0 if it were cut
    // to 32 bits instead of refused.
    const std::pair<const char*, std::string> cases[] = {
        {"a missing field", without(bad, "CreatedAt")},
        {"a missing level", without(bad, "Level")},
        {"a text for a number", replaced(bad, "\"Level\":10", "\"Level\":\"10\"")},
        {"null for a number", replaced(bad, "\"Level\":10", "\"Level\":null")},
        {"a number for a flag", replaced(bad, "\"IsFavorite\":true", "\"IsFavorite\":1")},
        {"an integer too large", replaced(bad, "\"Level\":10", "\"Level\":4294967296")},
        {"a fraction for an integer", replaced(bad, "\"Level\":10", "\"Level\":10.5")},
    };
    // The cases run on the same table, so each one also relies on row 2 having come through the
    // previous ones untouched.
    for (const auto& [what, row] : cases) {
        SCOPED_TRACE(what);
        LogCapture log;
        ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(1, 10) + "," + row + "]"));
        // Row numbers in the log count from 0 by position in the reply, so row 1 is the second
        // entry, not the weapon with DropCount 1.
        EXPECT_TRUE(log.Contains("UserWeapons: row 1 skipped")) << "the skipped row is logged";
        ASSERT_EQ(Weapons().GetList().size(), 2u);
        EXPECT_EQ(Weapons().GetData(1)->Level, 10) << "the good row is imported";
        EXPECT_EQ(Weapons().GetData(2), held);
        EXPECT_EQ(held->Level, 1) << "the held row is neither lost nor half-written";
        // 190 is the level 1 value, 1.9 x 100. A value of 1915 would mean that the level of the
        // bad row had reached the held one.
        EXPECT_DOUBLE_EQ(held->LevelUpValue, 190);
    }
}

TEST_F(UserEquipment, ABadRowWithoutAReadableKeyRemovesNoHeldRow) {
    ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(1, 1) + "," + WeaponRow(2, 1) + "]"));
    // None of these gives a usable DropCount: two are not objects, one has text as its key and one
    // is an array.
    const std::string cases[] = {"null", "7", R"({"DropCount":"x"})", "[]"};
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad);
        LogCapture log;
        // Weapon 1 is missing from this reply and would normally be removed. The unreadable entry
        // might be weapon 1, though, so the merge updates weapon 2 and removes nothing.
        ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(2, 10) + "," + bad + "]"));
        EXPECT_EQ(Weapons().GetList().size(), 2u) << "weapon 1 could be the skipped row";
        EXPECT_EQ(Weapons().GetData(2)->Level, 10);
        EXPECT_TRUE(log.Contains("no held row is removed"));
    }
    // With every row readable the merge removes again.
    ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(2, 10) + "]"));
    EXPECT_EQ(Weapons().GetList().size(), 1u);
}

TEST_F(UserEquipment, RowsOfTheWrongShapeChangeNothing) {
    ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(1, 1) + "]"));
    // None of these is an array, so the import fails as a whole and keeps the held rows. This
    // differs from an empty array, which succeeds and clears the table.
    for (const char* shape : {"{}", "null", "3", "\"rows\""}) {
        LogCapture log;
        EXPECT_FALSE(Import<UserWeapon>(shape)) << shape;
        EXPECT_TRUE(log.Contains("nothing imported"));
        EXPECT_EQ(Weapons().GetList().size(), 1u);
    }
    EXPECT_TRUE(Import<UserWeapon>("[]")) << "an empty list is a real answer";
    EXPECT_TRUE(Weapons().GetList().empty());
}

TEST_F(UserEquipment, EnchantSlotsFillEmptyAndListOnlyTheFilledOnes) {
    // The arguments are master id, rarity and level. The piece is built directly and belongs to no
    // table.
    UserWeapon::Data piece(1001, 3, 1);
    piece.SetEnchantSkill(1, 11, 0);
    piece.SetEnchantSkill(3, 13, 250);
    EXPECT_EQ(piece.GetHaveEnchantSkillIdList(), (std::vector<int32_t>{11, 13}));
    // The two lists run in parallel, and a slot is listed when its skill id is not 0, whatever its
    // rate. Filtering on the rate would drop the 0 of slot 1 and pair 250 with skill 11.
    EXPECT_EQ(piece.GetHaveEnchantSkillRateList(), (std::vector<int32_t>{0, 250})) << "a rate of 0 is listed";
    EXPECT_EQ(piece.GetEnchantSkill(3), (std::pair<int32_t, int32_t>{13, 250}));

    // Slot 0 is left out of these values because it has a meaning of its own in ResetEnchantSkill,
    // where it clears every slot.
    for (int32_t outside : {5, -1}) {
        piece.SetEnchantSkill(outside, 99, 99);
        piece.ResetEnchantSkill(outside);
        EXPECT_EQ(piece.GetEnchantSkill(outside), (std::pair<int32_t, int32_t>{0, 0}));
    }
    EXPECT_EQ(piece.GetHaveEnchantSkillIdList(), (std::vector<int32_t>{11, 13})) << "slots outside 1-4 change nothing";

    piece.ResetEnchantSkill(3);
    EXPECT_EQ(piece.EnchantSkillId3, 0);
    EXPECT_EQ(piece.EnchantSkillRate3, 0);
    piece.SetEnchantSkill(4, 14, 7);
    // Slots 1 and 4 are filled at this point, and the one call with slot 0 empties both, ids and
    // rates.
    piece.ResetEnchantSkill(0);
    EXPECT_TRUE(piece.GetHaveEnchantSkillIdList().empty());
    EXPECT_EQ(piece.EnchantSkillRate4, 0);
}

TEST_F(UserEquipment, LevelValueAndParameterTextFollowTheLevel) {
    UserWeapon::Data weapon(1001, 3, 1);
    EXPECT_DOUBLE_EQ(weapon.GetValue(), 190);
    // SetLevel works the value out again at once; no import or other step is needed before
    // GetValue.
    weapon.SetLevel(10);
    EXPECT_DOUBLE_EQ(weapon.GetValue(), 1915);
    EXPECT_EQ(weapon.GetParameterText(), "レア度 3\nLv.10\n攻撃力 1915");
    UserArmor::Data armor(2001, 2, 5); // floor(1.3 x 40 x (1.0018^5 - 1) / 0.0018) = 260
    EXPECT_EQ(armor.GetParameterText(), "レア度 2\nLv.5\n防御力 260");
    // At level 0 the growth term (1.0018^0 - 1) would be 0 and so would the value. Raised to level
    // 1 it gives 1.0 x 100 = 100.
    UserWeapon::Data levelZero(1001, 1, 0);
    EXPECT_DOUBLE_EQ(levelZero.GetValue(), 100) << "the level counts as at least 1";
}

TEST_F(UserEquipment, WeaponAndArmourAnswersFromTheirMasters) {
    UserWeapon::Data weapon(1001, 1, 1);
    EXPECT_EQ(weapon.GetName(), "Blade");
    EXPECT_EQ(weapon.GetKind(), KindInformation::Kind::Weapon);
    EXPECT_EQ(weapon.GetEquipmentCategory(), EquipmentCategory::Weapon);
    EXPECT_EQ(weapon.GetArmorType(), ArmorEnums::Type::None);
    EXPECT_FALSE(weapon.IsFinger());
    EXPECT_EQ(weapon.GetWeaponType(), Weapon::Type::GreatSword);
    EXPECT_EQ(weapon.GetIconName(), "icon_weapon_1001");
    EXPECT_EQ(weapon.GetIconPath(), "Sprites/Icons/icon_weapon_1001");
    EXPECT_EQ(weapon.GetResourceId(), 1001);
    EXPECT_EQ(weapon.GetTypeIconName(), "icon_item_great_sword_s");
    EXPECT_TRUE(weapon.IsEquipable(1));
    EXPECT_FALSE(weapon.IsEquipable(2));
    EXPECT_TRUE(IEquipmentExtension::IsWeapon(weapon));
    EXPECT_EQ(IEquipmentExtension::GetTargetEquipmentSlot(weapon), EquipmentSlot::Weapon);

    UserArmor::Data ring(2701, 1, 1);
    EXPECT_EQ(ring.GetKind(), KindInformation::Kind::Armor);
    EXPECT_EQ(ring.GetEquipmentCategory(), EquipmentCategory::Finger);
    EXPECT_TRUE(ring.IsFinger());
    EXPECT_EQ(ring.GetResourceId(), 2701);
    // A ring fits both finger slots, but the default target is a single slot, the right one.
    EXPECT_EQ(IEquipmentExtension::GetTargetEquipmentSlot(ring), EquipmentSlot::FingerRight);
    EXPECT_FALSE(IEquipmentExtension::IsWeapon(ring));
}

TEST_F(UserEquipment, APieceWithoutItsMasterRowAnswersNeutrally) {
    for (UserEquipmentRow* piece :
         std::initializer_list<UserEquipmentRow*>{new UserWeapon::Data(999, 3, 10), new UserArmor::Data(999, 3, 10)}) {
        // Takes ownership of the raw pointer at the start of each pass, so the piece is freed when
        // the pass ends.
        std::unique_ptr<UserEquipmentRow> owned(piece);
        EXPECT_FALSE(piece->IsValidMaster());
        EXPECT_EQ(piece->GetMaster(), nullptr);
        EXPECT_EQ(piece->GetName(), "装備無し");
        EXPECT_DOUBLE_EQ(piece->GetValue(), 0);
        EXPECT_EQ(piece->GetResourcePath(), "");
        EXPECT_FALSE(piece->IsEquipable(1));
        EXPECT_EQ(piece->GetTypeIconName(), "");
        // A weapon's slot follows from its kind alone, while the slot of an armour piece depends
        // on the ArmorType in its master row and stays UNSPECIFIED without one.
        EXPECT_EQ(IEquipmentExtension::GetTargetEquipmentSlot(*piece), piece->GetKind() == KindInformation::Kind::Weapon
                                                                           ? EquipmentSlot::Weapon
                                                                           : EquipmentSlot::UNSPECIFIED);
    }
    // A master row that arrives later is found then.
    UserArmor::Data late(2999, 1, 1);
    // Asking before the master row exists is essential here: it proves that a failed lookup is not
    // remembered, since the same piece must find the row afterwards.
    EXPECT_FALSE(late.IsValidMaster());
    AddMaster<Armor>(R"([{"ArmorId":2999,"ArmorType":2,"Name":"Amulet","Defense":5}])");
    EXPECT_EQ(late.GetName(), "Amulet");
    EXPECT_EQ(late.GetEquipmentCategory(), EquipmentCategory::Neck);
}

TEST(EquipmentSlots, EachCategoryFitsItsOwnSlotsOnly) {
    // Lists the accepted slots per category; every other pairing must be refused. Finger alone
    // accepts two slots, while UNSPECIFIED and the raw value 42 accept none.
    const std::pair<EquipmentCategory, std::vector<EquipmentSlot>> cases[] = {
        {EquipmentCategory::Weapon, {EquipmentSlot::Weapon}},
        {EquipmentCategory::Head, {EquipmentSlot::Head}},
        {EquipmentCategory::Neck, {EquipmentSlot::Neck}},
        {EquipmentCategory::Body, {EquipmentSlot::Body}},
        {EquipmentCategory::Arm, {EquipmentSlot::Arm}},
        {EquipmentCategory::Waist, {EquipmentSlot::Waist}},
        {EquipmentCategory::Leg, {EquipmentSlot::Leg}},
        {EquipmentCategory::Finger, {EquipmentSlot::FingerRight, EquipmentSlot::FingerLeft}},
        {EquipmentCategory::UNSPECIFIED, {}},
        {static_cast<EquipmentCategory>(42), {}},
    };
    for (const auto& [category, accepted] : cases) {
        // Raw values are walked instead of named slots, so values that no category lists are
        // tested for refusal as well.
        for (int32_t value = 0; value <= 10; ++value) {
            const auto slot = static_cast<EquipmentSlot>(value);
            const bool expected = std::find(accepted.begin(), accepted.end(), slot) != accepted.end();
            EXPECT_EQ(IEquipmentExtension::CanEquip(category, slot), expected)
                << "category " << static_cast<int>(category) << " slot " << value;
        }
    }
}

TEST_F(UserEquipment, StorageListsAndMovesAndCreationTime) {
    // The third argument is the storage: weapons 1 and 3 go to the bag (1) and weapon 2 to Home
    // (2). Nothing is in Present, which must give an empty list.
    ASSERT_TRUE(
        Import<UserWeapon>("[" + WeaponRow(1, 1, 1) + "," + WeaponRow(2, 1, 2) + "," + WeaponRow(3, 1, 1) + "]"));
    auto bag = Weapons().GetList(StorageType::Bag);
    ASSERT_EQ(bag.size(), 2u);
    EXPECT_EQ(bag[0]->DropCount, 1);
    EXPECT_EQ(bag[1]->DropCount, 3);
    EXPECT_TRUE(Weapons().GetList(StorageType::Present).empty());
    // Moving weapon 1 changes the row held by the table, so Home then lists it beside weapon 2.
    EXPECT_TRUE(bag[0]->TransforStorage(StorageType::Home));
    EXPECT_EQ(Weapons().GetList(StorageType::Home).size(), 2u);

    // 2024-05-01 12:30:00 in ticks from 0001-01-01.
    EXPECT_EQ(bag[0]->GetCreatedAt(), 638501634000000000);
    bag[0]->CreatedAt = "yesterday";
    EXPECT_EQ(bag[0]->GetCreatedAt(), 0) << "an unparsable time is the minimum date-time";
}

TEST_F(UserEquipment, EnchantEffectsFollowTheSlotsAtOnceAndAfterAMerge) {
    // Skill 11: ATTACK_UP 3000; skill 13: ATTACK_UP 1000 and HP_UP 500; skill 14: a timed
    // ATTACK_UP buff, never passive.
    AddMaster<Effect>(R"([{"EffectId":1,"EffectType":2,"EffectRate":3000,"Condition":1},
                          {"EffectId":2,"EffectType":2,"EffectRate":1000,"Condition":1},
                          {"EffectId":3,"EffectType":1,"EffectRate":500,"Condition":1},
                          {"EffectId":4,"EffectType":2,"EffectRate":9000,"Condition":1,"Duration":5}])");
    // The groups join skills to effects: skill 11 leads through group 1 to effect 1, skill 13
    // through group 3 to effects 2 and 3, and skill 14 through group 4 to effect 4.
    AddMaster<EffectGroup>(R"([{"Id":1,"GroupId":1,"EffectId":1},{"Id":2,"GroupId":3,"EffectId":2},
                               {"Id":3,"GroupId":3,"EffectId":3},{"Id":4,"GroupId":4,"EffectId":4}])");
    // The placeholders count the effects of the skill's group from 0. For skill 13, {0} is the
    // ATTACK_UP rate and {1} the HP_UP rate.
    AddMaster<EnchantSkill>(R"([{"EnchantSkillId":11,"Description":"Attack +{0}%","EffectGroupId":1},
                                {"EnchantSkillId":13,"Description":"Attack +{0}%, life +{1}%","EffectGroupId":3},
                                {"EnchantSkillId":14,"Description":"Rage","EffectGroupId":4}])");
    const EffectConditionAlways always;
    const UserEffectSearchData attack(Effect::EffectType::ATTACK_UP, always);
    const UserEffectSearchData life(Effect::EffectType::HP_UP, always);
    const UserEffectSearchData speed(Effect::EffectType::ATTACK_SPEED_UP, always);

    // The row's slot 1 holds skill 11 at reduction 0, slot 3 skill 13 at reduction 500.
    ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(1, 1) + "]"));
    const auto piece = Weapons().GetData(1);
    // Each slot's rate is subtracted from the effects of its skill before they are summed: 3000 -
    // 0 from slot 1 and 1000 - 500 from slot 3.
    EXPECT_EQ(piece->GetEffectRate(attack), 3000 + 500);
    EXPECT_EQ(piece->GetEffectRate(life), 0) << "500 less the slot's 500";
    EXPECT_TRUE(piece->HaveEffect(life)) << "a rate reduced to 0 still matches";
    EXPECT_FALSE(piece->HaveEffect(speed));
    // The text shows the reduced rates in percent, 100 units to one percent: 3000 becomes 30, 500
    // becomes 5 and 0 stays 0. Each filled slot gives one line.
    EXPECT_EQ(piece->GetHaveEnchantSkillText(), "Attack +30%\nAttack +5%, life +0%");

    // Skill 14 replaces skill 11 in slot 1. Its effect has a Duration of 5 and is left out, so
    // only the 500 from slot 3 remains.
    piece->SetEnchantSkill(1, 14, 0);
    EXPECT_EQ(piece->GetEffectRate(attack), 500) << "a buff never counts as passive";
    piece->ResetEnchantSkill(0);
    EXPECT_EQ(piece->GetEffectRate(attack), 0);
    EXPECT_EQ(piece->GetHaveEnchantSkillText(), "");

    // A reply that changes the enchants of the held row: the same object answers the new ones.
    std::string changed = WeaponRow(1, 1);
    changed.replace(changed.find("\"EnchantSkillId1\":11"), 20, "\"EnchantSkillId1\":13");
    // The import also refills the slots that were cleared by hand. Both slot 1 (rate 0) and slot 3
    // (rate 500) now hold skill 13.
    ASSERT_TRUE(Import<UserWeapon>("[" + changed + "]"));
    EXPECT_EQ(Weapons().GetData(1), piece);
    EXPECT_EQ(piece->GetEffectRate(attack), 1000 + 500);
    // Slot 1 gives the full 500 and slot 3 gives 500 - 500 = 0.
    EXPECT_EQ(piece->GetEffectRate(life), 500);
}

TEST_F(UserEquipment, TheElementObjectFollowsTheAttribute) {
    ASSERT_TRUE(Import<UserWeapon>("[" + WeaponRow(1, 1) + "]"));
    const auto piece = Weapons().GetData(1);
    const IAttribute* water = piece->GetAttribute();
    ASSERT_TRUE(water);
    EXPECT_EQ(water->GetAttributeType(), AttributeType::Water);
    EXPECT_EQ(piece->GetAttribute(), water) << "one shared object";
    std::string fire = WeaponRow(1, 1);
    fire.replace(fire.find("\"Attribute\":2"), 13, "\"Attribute\":1");
    ASSERT_TRUE(Import<UserWeapon>("[" + fire + "]"));
    // The merge changes the attribute inside the held row, so the element must be looked up again
    // from the new value rather than kept from the earlier call.
    EXPECT_EQ(piece->GetAttribute()->GetAttributeType(), AttributeType::Fire);
}

TEST(UserEquipmentLookups, RowsFindTheLogicLocatorsTablesWhenNoneIsSetForThem) {
    auto master = std::make_shared<Master>(nullptr);
    master->GetTable<Weapon>()->Import(boost::json::parse(R"([{"WeaponId":1001,"Name":"Blade","Attack":100}])"));
    // Makes this master the shared one. The piece below is given no tables, so its name and value
    // can only come from here.
    Binder::SetMaster(master);
    UserWeapon::Data piece(1001, 1, 1);
    EXPECT_EQ(piece.GetName(), "Blade");
    EXPECT_DOUBLE_EQ(piece.GetValue(), 100);
    // Binder's state is global and would otherwise carry over into later tests. The checks above
    // use EXPECT, which does not return on failure, so this cleanup is still reached.
    Binder::ClearAll();
}
