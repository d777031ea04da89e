/*
 * Builds the master tables and the player's rows from which the hero stat tests compute their
 * expected numbers. The constructor fills process-wide and per-test state first, then adds the
 * player's unit 1; a test adds weapons and armour, names their serials in a loadout and hands that
 * loadout to a UnitParameter. Rows link by id, so an enchant on a piece reaches its rates through
 * skill, group and effect. The add helpers return the very rows the tables hold, which lets a test
 * change a row in place and watch the hero follow.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/ConfigGameplay.h"
#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/Effect.h"
#include "gamedata/master/equipment/EffectGroup.h"
#include "gamedata/master/equipment/EnchantSkill.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/master/units/UnitInitialMyset.h"
#include "gamedata/master/units/UnitLevelStatus.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/stats/UnitParameter.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/items/UserItemEffect.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserTableTestSupport.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "support/LogCapture.h"

namespace hero_test {

using namespace GameLogic;

// Unit 1 (HP_UP 500 of its own) with levels 1-3 (Exp 0, 100, 300; Hp 100, 150, 200) and the
// default Sword 11 (100), Head 21 (10) and Body 22 (20). Sword 1.25 / 2.0, GreatSword 0.75 / 2.5,
// Knuckles 2.0 / 1.5 per second and in reach. Enchant skills: 301 ATTACK_UP 1250; 302
// ATTACK_SPEED_UP 2000 and ATTACK_RANGE_UP 1000; 303 HP_UP 1000, with an HP_UP 3000 that needs
// high hit points and an HP_UP 900 buff, neither of which counts.
class HeroStats : public user_test::UserTables {
protected:
    HeroStats() {
        // This is static state that outlives the fixture, so each test installs its own copy here
        // and the destructor clears it. The Type values match WeaponType in the weapon rows below.
        App::ConfigGameplay::WEAPON_TYPE_PARAMETER = std::make_shared<
            App::WeaponTypeParameter>(*App::WeaponTypeParameter::Parse(
            R"({"DataList":[{"Type":1,"AttackSpeed":1.25,"AttackRange":2.0},{"Type":2,"AttackSpeed":0.75,"AttackRange":2.5},
                            {"Type":3,"AttackSpeed":2.0,"AttackRange":1.5}]})"));
        AddMaster<Unit>(R"([{"Id":1,"UnitId":1,"GroupId":1,"Name":"Knight","Description":"Sword<br>man","EffectId1":101,
                             "EffectId2":0,"WalkSpeed":3500},
                            {"Id":2,"UnitId":2,"GroupId":2,"Name":"Mage","Description":"","EffectId1":0,"EffectId2":0,"WalkSpeed":3000}])");
        // Exp is the running total at which a level starts, not the cost of one level: a total of
        // 130 is level 2 with 30 gained out of 300 - 100 = 200.
        AddMaster<UnitLevelStatus>(R"([{"Id":1,"UnitId":1,"Level":1,"Exp":0,"Hp":100,"SkillPoint":0},
                                       {"Id":2,"UnitId":1,"Level":2,"Exp":100,"Hp":150,"SkillPoint":0},
                                       {"Id":3,"UnitId":1,"Level":3,"Exp":300,"Hp":200,"SkillPoint":0},
                                       {"Id":4,"UnitId":2,"Level":1,"Exp":0,"Hp":90,"SkillPoint":0}])");
        // A zero id means no default piece for that slot. Unit 2 has no default head on purpose;
        // the test of the logged missing head depends on it.
        AddMaster<UnitInitialMyset>(R"([{"Id":1,"UnitId":1,"WeaponId":11,"ArmorId1":21,"ArmorId2":22,"ArmorId3":0,
                                        "ArmorId4":0,"ArmorId5":0,"ArmorId6":0,"ArmorId7":0,"ArmorId8":0},
                                       {"Id":2,"UnitId":2,"WeaponId":11,"ArmorId1":0,"ArmorId2":22,"ArmorId3":0,
                                        "ArmorId4":0,"ArmorId5":0,"ArmorId6":0,"ArmorId7":0,"ArmorId8":0}])");
        // Rapier 14 shares type and attack with the default 11, so with enchant 301 it gives 100 x
        // 1.125 = 112.5, an exact tie for the rounding test.
        AddMaster<Weapon>(R"([{"WeaponId":11,"WeaponType":1,"Name":"Stick","Attack":100,"ResourceName":"11"},
                              {"WeaponId":12,"WeaponType":2,"Name":"Blade","Attack":400,"ResourceName":"12"},
                              {"WeaponId":13,"WeaponType":3,"Name":"Fists","Attack":1000,"ResourceName":"13"},
                              {"WeaponId":14,"WeaponType":1,"Name":"Rapier","Attack":100,"ResourceName":"14"}])");
        AddMaster<Armor>(R"([{"ArmorId":21,"ArmorType":1,"Name":"Cap","Defense":10,"ResourceName":"21"},
                             {"ArmorId":22,"ArmorType":3,"Name":"Shirt","Defense":20,"ResourceName":"22"},
                             {"ArmorId":23,"ArmorType":4,"Name":"Glove","Defense":30,"ResourceName":"23"},
                             {"ArmorId":24,"ArmorType":7,"Name":"Ring","Defense":5,"ResourceName":"24"},
                             {"ArmorId":25,"ArmorType":6,"Name":"Boots","Defense":20,"ResourceName":"25"}])");
        // EffectRate counts ten-thousandths, so 500 adds 0.05. Rows 105 to 107 share one type and
        // differ in condition and duration, so a search that ignored those would sum 4900 instead
        // of 1000.
        AddMaster<Effect>(
            R"([{"EffectId":101,"EffectType":1,"EffectRate":500,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0},
                              {"EffectId":102,"EffectType":2,"EffectRate":1250,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0},
                              {"EffectId":103,"EffectType":3,"EffectRate":2000,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0},
                              {"EffectId":104,"EffectType":4,"EffectRate":1000,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0},
                              {"EffectId":105,"EffectType":1,"EffectRate":1000,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0},
                              {"EffectId":106,"EffectType":1,"EffectRate":3000,"Condition":2,"ConditionValue":50,"Duration":0,"Interval":0},
                              {"EffectId":107,"EffectType":1,"EffectRate":900,"Condition":1,"ConditionValue":0,"Duration":5,"Interval":0}])");
        // One group may hold several effects: skill 302 points to group 202 and so raises both
        // speed (103) and range (104).
        AddMaster<EffectGroup>(R"([{"Id":1,"GroupId":201,"EffectId":102},{"Id":2,"GroupId":202,"EffectId":103},
                                   {"Id":3,"GroupId":202,"EffectId":104},{"Id":4,"GroupId":203,"EffectId":105},
                                   {"Id":5,"GroupId":203,"EffectId":106},{"Id":6,"GroupId":203,"EffectId":107}])");
        AddMaster<EnchantSkill>(
            R"([{"Id":1,"EnchantSkillId":301,"Name":"a","Description":"","EffectGroupId":201,"EffectRateRandRange":0},
                                    {"Id":2,"EnchantSkillId":302,"Name":"s","Description":"","EffectGroupId":202,"EffectRateRandRange":0},
                                    {"Id":3,"EnchantSkillId":303,"Name":"h","Description":"","EffectGroupId":203,"EffectRateRandRange":0}])");
        // The tests keep this row to set a level directly and to check what the hero writes back,
        // such as Exp 130 after SetExp(130).
        m_unit = AddUnit(1, 1, 40);
    }
    ~HeroStats() override { App::ConfigGameplay::WEAPON_TYPE_PARAMETER.reset(); }

    // The level is stored as given and not derived from exp, so a caller can pair the two freely.
    std::shared_ptr<UserUnitDefs::Data> AddUnit(int unitId, int level, double exp) {
        auto unit = std::make_shared<UserUnitDefs::Data>();
        unit->UnitId = unitId;
        unit->Level = level;
        unit->Exp = exp;
        unit->ActiveSkills = {{3, 2}};
        User().UserUnits->AddData(unit);
        return unit;
    }

    // Tests fill this by position, so the member order is part of its use: {41, 12, 1, 1, 301} is
    // serial 41, id 12, rarity 1, level 1, enchant 301. Swapping two int members would still
    // compile and change the meaning of those lists.
    struct Piece {
        int serial;
        int id;
        int rarity = 1;
        int level = 1;
        int enchant = 0;
        // Taken off each rate of the enchant: 500 turns the 2000 and 1000 of skill 302 into 1500
        // and 500. It has no effect while enchant is 0.
        int reduction = 0;
        StorageType storage = StorageType::Bag;
        AttributeType attribute = AttributeType::None;
    };
    // Builds a row without adding it to a table, which the merge test needs in order to import a
    // replacement for a worn piece.
    template <class ROW> static std::shared_ptr<ROW> Make(const Piece& p) {
        auto row = std::make_shared<ROW>(p.id, p.rarity, p.level);
        // DropCount is the serial by which a loadout finds the piece.
        row->DropCount = p.serial;
        row->StorageType = p.storage;
        row->Attribute = p.attribute;
        if (p.enchant) row->SetEnchantSkill(1, p.enchant, p.reduction);
        return row;
    }
    // Weapons and armour live in separate tables, so a weapon and an armour piece may carry the
    // same serial.
    std::shared_ptr<UserWeaponDefs::Data> AddWeapon(const Piece& p) {
        auto row = Make<UserWeaponDefs::Data>(p);
        User().UserWeapons->AddData(row);
        return row;
    }
    std::shared_ptr<UserArmorDefs::Data> AddArmor(const Piece& p) {
        auto row = Make<UserArmorDefs::Data>(p);
        User().UserArmors->AddData(row);
        return row;
    }

    // A loadout of unit 1 holding the serials given by slot.
    static UserMysetDefs::Data Loadout(std::initializer_list<std::pair<EquipmentSlot, int>> serials, int unitId = 1) {
        UserMysetDefs::Data myset;
        myset.UnitId = unitId;
        // Serials are not checked against the tables, so a test can name a piece that does not
        // exist. Slots left out fall back to the unit's default piece, if it has one.
        for (const auto& [slot, serial] : serials) myset.SetEquipment(slot, serial);
        return myset;
    }

    std::shared_ptr<UserUnitDefs::Data> m_unit;
};

} // namespace hero_test
