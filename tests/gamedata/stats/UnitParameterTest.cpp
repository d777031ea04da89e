#include <gtest/gtest.h>

#include "HeroTestSupport.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using ET = EffectDefs::EffectType;
using hero_test::HeroStats;

// Values worked from the formulas: max life = round-half-even(x + x r) with x the level's Hp
// plus every non-weapon piece's value; attack = round-half-even((w + w a) b); speed and range
// in single precision; rates are summed in ten-thousandths first.
TEST_F(HeroStats, StatsFollowLevelsEquipmentAndEnchants) {
    struct Case {
        const char* what;
        int level;
        std::vector<Piece> weapons;
        std::vector<std::pair<EquipmentSlot, Piece>> armour;
        double maxLife;
        double attack;
        float attackSpeed;
        float attackRange;
    };
    using S = EquipmentSlot;
    const Case cases[] = {
        // (100 + 10 + 20) x 1.05 = 136.5 -> 136; the default Sword: 100, 1.25, 2.0.
        {"default equipment", 1, {}, {}, 136, 100, 1.25f, 2.0f},
        // (100 + 10 + 20 + 20) x 1.05 = 157.5 -> 158.
        {"a tie rounds up to even", 1, {}, {{S::Leg, {31, 25}}}, 158, 100, 1.25f, 2.0f},
        // Level 3: (200 + 10 + 20 + 30) x 1.05 = 273; GreatSword 400, 0.75, 2.5.
        {"top level, owned weapon and arm", 3, {{41, 12}}, {{S::Arm, {32, 23}}}, 273, 400, 0.75f, 2.5f},
        // Level 2: (150 + 10 + 20 + 30 + 5) x (1 + 0.05 + 0.10) = 247.25 -> 247 (the conditional
        // and the buff HP_UP add nothing); 400 x 1.125 = 450; speed 0.75 x (1 + 0.15) = 0.8625,
        // range 2.5 x (1 + 0.05) = 2.625 (the arm's reduction of 500 takes 2000 to 1500, 1000 to 500).
        {"enchants with a reduction",
         2,
         {{41, 12, 1, 1, 301}},
         {{S::Arm, {32, 23, 1, 1, 302, 500}}, {S::FingerRight, {33, 24, 1, 1, 303}}},
         247,
         450,
         0.8625f,
         2.625f},
        // 100 x 1.125 = 112.5 -> 112.
        {"an attack tie rounds down to even", 1, {{42, 14, 1, 1, 301}}, {}, 136, 112, 1.25f, 2.0f},
        // Knuckles of rarity 2 at level 10: floor(1.3 x 1000 x 10.0814) = 13105; x 1.1 = 14415.5 -> 14416.
        // Body of rarity 3 at level 5: floor(1.9 x 20 x 5.0181) = 190; (200 + 10 + 190) x 1.05 = 420.
        {"rarity and level values",
         3,
         {{43, 13, 2, 10, 301, 250}},
         {{S::Body, {34, 22, 3, 5}}},
         420,
         14416,
         2.0f,
         1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        User().UserWeapons->GetList().clear();
        User().UserArmors->GetList().clear();
        m_unit->Level = c.level;
        UserMysetDefs::Data myset = Loadout({});
        for (const auto& w : c.weapons) myset.SetEquipment(S::Weapon, AddWeapon(w)->DropCount);
        for (const auto& [slot, a] : c.armour) myset.SetEquipment(slot, AddArmor(a)->DropCount);

        const UnitParameter hero(1, myset);
        EXPECT_EQ(hero.GetLevel(), c.level);
        EXPECT_DOUBLE_EQ(hero.GetMaxLife(), c.maxLife);
        EXPECT_DOUBLE_EQ(hero.GetAttack(), c.attack);
        EXPECT_FLOAT_EQ(hero.GetAttackSpeed(), c.attackSpeed);
        EXPECT_FLOAT_EQ(hero.GetAttackRange(), c.attackRange);
        EXPECT_DOUBLE_EQ(hero.GetDamagePerSecond(), c.attack * static_cast<double>(c.attackSpeed));
    }
}

TEST_F(HeroStats, TheAttackItemsBoostMultipliesAttackAndSpeedButNotRange) {
    engine::Engine engine(std::make_shared<engine::ManualClock>()); // now: 2026-01-01
    AddWeapon({45, 13, 1, 1, 301});
    const auto myset = Loadout({{EquipmentSlot::Weapon, 45}});
    // A boost row of another item, or one whose period is over, changes nothing.
    ASSERT_TRUE(Import<UserItemEffect>(R"([
        {"Id":1,"ItemId":11,"Amount":1,"BuffStart":"2000-01-01 00:00:00","BuffEnd":"2999-12-31 23:59:59"},
        {"Id":2,"ItemId":10,"Amount":1,"BuffStart":"2000-01-01 00:00:00","BuffEnd":"2000-01-02 00:00:00"}])"));
    EXPECT_DOUBLE_EQ(UnitParameter(1, myset).GetAttack(), 1125);
    ASSERT_TRUE(Import<UserItemEffect>(
        R"([{"Id":2,"ItemId":10,"Amount":1,"BuffStart":"2000-01-01 00:00:00","BuffEnd":"2999-12-31 23:59:59"}])"));
    const UnitParameter hero(1, myset);
    // 1000 x 1.125 x 1.5 = 1687.5 -> 1688; Knuckles 2.0 x 1.5 = 3; the range stays 1.5.
    EXPECT_DOUBLE_EQ(hero.GetAttack(), 1688);
    EXPECT_FLOAT_EQ(hero.GetAttackSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(hero.GetAttackRange(), 1.5f);
    EXPECT_DOUBLE_EQ(hero.GetDamagePerSecond(), 1688 * 3.0);
}

TEST_F(HeroStats, RatesAreIntegerSumsTurnedIntoFractionsAtTheEnd) {
    AddArmor({51, 23, 1, 1, 303});
    AddArmor({52, 25, 1, 1, 303});
    const UnitParameter hero(1, Loadout({{EquipmentSlot::Arm, 51}, {EquipmentSlot::Leg, 52}}));
    const EffectConditionAlways always;
    const UserEffectSearchData hp(ET::HP_UP, always);
    // 500 (the unit's) + 1000 + 1000.
    EXPECT_DOUBLE_EQ(hero.GetSkillEffectRate(hp, false), 2500);
    EXPECT_DOUBLE_EQ(hero.GetSkillEffectRate(hp, true), 2500 * 0.0001);
    EXPECT_TRUE(hero.HaveSkillEffect(hp));
    EXPECT_FALSE(hero.HaveSkillEffect(UserEffectSearchData(ET::STUN, always)));
    // (100 + 10 + 20 + 30 + 20) x 1.25 = 225.
    EXPECT_DOUBLE_EQ(hero.GetMaxLife(), 225);
}

TEST_F(HeroStats, ExperienceWithinTheLevelAndTheTopLevel) {
    UnitParameter hero(1, Loadout({}));
    EXPECT_EQ(hero.GetLevel(), 1);
    EXPECT_DOUBLE_EQ(hero.GetExp(), 40);
    EXPECT_DOUBLE_EQ(hero.GetNeedExp(), 100);
    EXPECT_FALSE(hero.IsLevelMax());
    hero.SetExp(130);
    EXPECT_DOUBLE_EQ(m_unit->Exp, 130);
    EXPECT_DOUBLE_EQ(hero.GetTotalExp(), 130);
    EXPECT_EQ(hero.GetLevel(130.9), 2); // truncated toward zero
    EXPECT_EQ(hero.GetLevel(299.9), 2);
    EXPECT_EQ(hero.GetLevel(300), 3);
    EXPECT_EQ(hero.GetLevel(10000), 3);
    EXPECT_DOUBLE_EQ(hero.GetLevelMaxNeedExp(), 300);

    // Levelling up: the new level's row and span.
    hero.SetLevel(2);
    hero.SetNeedExp(2);
    EXPECT_EQ(m_unit->Level, 2);
    EXPECT_DOUBLE_EQ(hero.GetExp(), 30);
    EXPECT_DOUBLE_EQ(hero.GetNeedExp(), 200);
    EXPECT_DOUBLE_EQ(hero.GetMaxLife(), 189); // (150 + 30) x 1.05
    hero.SetLevel(3);
    hero.SetNeedExp(3);
    EXPECT_TRUE(hero.IsLevelMax());
    EXPECT_DOUBLE_EQ(hero.GetNeedExp(), 0);

    // The player's row keeps its level within 1 .. 99; a level without a row is logged.
    LogCapture log;
    hero.SetLevel(150);
    EXPECT_EQ(m_unit->Level, 99);
    EXPECT_TRUE(log.Contains("level 99"));
}

TEST_F(HeroStats, TheEquipmentStepTakesBagPiecesByKindAndSerialElseTheDefault) {
    auto owned = AddArmor({61, 22, 1, 1, 0, 0, StorageType::Bag, AttributeType::Fire});
    AddArmor({61, 23}); // a second row of the same serial: the first wins
    auto home = AddArmor({62, 21, 1, 1, 0, 0, StorageType::Home});
    auto weapon = AddWeapon({61, 12, 1, 1, 0, 0, StorageType::Bag, AttributeType::Water});
    auto broken = AddArmor({63, 999}); // its master row is missing
    const UnitParameter hero(1, Loadout({{EquipmentSlot::Weapon, 61},
                                         {EquipmentSlot::Body, 61},
                                         {EquipmentSlot::Head, 62},
                                         {EquipmentSlot::Arm, 63},
                                         {EquipmentSlot::Leg, 99}}));
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::Weapon), weapon);
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::Body), owned);
    // In the home storage: not worn; the default head instead.
    ASSERT_TRUE(hero.GetEquipment(EquipmentSlot::Head));
    EXPECT_NE(hero.GetEquipment(EquipmentSlot::Head), home);
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::Head)->GetEquipmentId(), 21);
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::Head)->GetDropCount(), 0);
    // A piece without its master row gives way to the default, and the arm has none.
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::Arm), nullptr);
    EXPECT_FALSE(hero.IsEquipment(broken.get()));
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::Leg), nullptr);
    EXPECT_TRUE(hero.IsEquipment(owned.get()));
    EXPECT_FALSE(hero.IsEquipment(home.get()));

    EXPECT_EQ(hero.GetAttackAttribute(), AttributeFactory::Create(AttributeType::Water));
    EXPECT_EQ(hero.GetDefenseAttribute(), AttributeFactory::Create(AttributeType::Fire));
}

TEST_F(HeroStats, AHeadOrBodyWithoutAnyPieceIsLogged) {
    AddUnit(2, 1, 0);
    LogCapture log;
    // Unit 2 has no default head: once when its default equipment is made, once in the step.
    const UnitParameter hero(2, Loadout({{EquipmentSlot::Head, 77}}, 2));
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::Head), nullptr);
    EXPECT_TRUE(log.Contains(" 装備が無いぞ！ (Head, 0)"));
    EXPECT_TRUE(log.Contains(" 装備が無いぞ！ (Head, 77)"));
    EXPECT_FALSE(log.Contains("Neck"));
    // (90 + 20) x 1.
    EXPECT_DOUBLE_EQ(hero.GetMaxLife(), 110);
}

TEST_F(HeroStats, ChangingEquipmentRecomputesTheRatesAndTheWeaponType) {
    UnitParameter hero(1, Loadout({}));
    auto knuckles = AddWeapon({71, 13, 1, 1, 301});
    hero.SetEquipment(EquipmentSlot::Weapon, knuckles);
    EXPECT_FLOAT_EQ(hero.GetAttackSpeed(), 2.0f);
    EXPECT_DOUBLE_EQ(hero.GetAttack(), 1125); // 1000 x 1.125
    // No piece: the slot's default piece again.
    hero.SetEquipment(EquipmentSlot::Weapon, nullptr);
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::Weapon)->GetEquipmentId(), 11);
    EXPECT_DOUBLE_EQ(hero.GetAttack(), 100);
    EXPECT_FLOAT_EQ(hero.GetAttackSpeed(), 1.25f);
    EXPECT_EQ(hero.GetAttackSpeedString(), "125");
    EXPECT_EQ(hero.GetAttackRangeString(), "200");
}

TEST_F(HeroStats, WhichFingerHoldsARing) {
    auto right = AddArmor({81, 24});
    auto left = AddArmor({82, 24});
    auto stray = AddArmor({83, 24});
    const UnitParameter hero(1, Loadout({{EquipmentSlot::FingerRight, 81}, {EquipmentSlot::FingerLeft, 82}}));
    EXPECT_EQ(hero.WhereEquippingFinger(*right), EquipmentSlot::FingerRight);
    EXPECT_EQ(hero.WhereEquippingFinger(*left), EquipmentSlot::FingerLeft);
    EXPECT_EQ(hero.WhereEquippingFinger(*stray), EquipmentSlot::UNSPECIFIED);
    EXPECT_EQ(hero.WhereEquippingFinger(*hero.GetEquipment(EquipmentSlot::Body)), EquipmentSlot::UNSPECIFIED);
}

TEST_F(HeroStats, FixedHeroAnswersAndTheRunsEquipmentRow) {
    auto run = std::make_shared<UserDungeonEquipmentDefs::Data>();
    run->UnitId = 1;
    run->SetEquipment(EquipmentSlot::Weapon, AddWeapon({91, 12})->DropCount);
    User().UserDungeonEquipments->AddData(run);
    const UnitParameter hero(1);
    EXPECT_EQ(hero.GetEquipment(EquipmentSlot::Weapon)->GetEquipmentId(), 12);
    EXPECT_EQ(hero.GetId(), 1);
    EXPECT_EQ(hero.GetGroupId(), 1);
    EXPECT_EQ(hero.GetResourceKey(), "Unit/model_tobble");
    EXPECT_EQ(hero.GetName(), "Knight");
    EXPECT_EQ(hero.GetDescription(), "Sword\nman");
    EXPECT_FLOAT_EQ(hero.GetMoveSpeed(), 3.5f);
    EXPECT_EQ(hero.GetDropCoin(), 0);
    EXPECT_EQ(hero.GetDropExp(), 0);
    EXPECT_DOUBLE_EQ(hero.GetCleaveDamagePercent(), 0.2);
    EXPECT_EQ(hero.GetRangedProjectileId(), ProjectileId::NONE);
    EXPECT_EQ(hero.GetMeleeAiBehaviourType(), AiBehaviourType::HeroMelee);
    EXPECT_EQ(hero.GetRangeAiBehaviourType(), AiBehaviourType::HeroRanged);
    ASSERT_TRUE(hero.GetActiveSkills());
    ASSERT_EQ(hero.GetActiveSkills()->size(), 1u);
    EXPECT_EQ(hero.GetActiveSkills()->front().SkillId, 3);

    // Without the run's row the hero wears the default equipment, with a log line.
    User().UserDungeonEquipments->GetList().clear();
    LogCapture log;
    const UnitParameter fallback(1);
    EXPECT_EQ(fallback.GetEquipment(EquipmentSlot::Weapon)->GetEquipmentId(), 11);
    EXPECT_DOUBLE_EQ(fallback.GetMaxLife(), 136);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// The stat provider gathers its pieces once, so a worn piece changed in place (an enchant set,
// a level, a merge overwriting its row) must read the same as a provider built afresh.
TEST_F(HeroStats, WornPiecesChangedInPlaceReadAsAFreshProviderDoes) {
    auto arm = AddArmor({51, 23, 1, 1, 303});
    AddArmor({52, 25});
    const auto loadout = Loadout({{EquipmentSlot::Arm, 51}, {EquipmentSlot::Leg, 52}});
    const UnitParameter hero(1, loadout);
    const EffectConditionAlways always;
    const UserEffectSearchData hp(ET::HP_UP, always), attack(ET::ATTACK_UP, always), speed(ET::ATTACK_SPEED_UP, always);
    auto expectLikeFresh = [&](const char* step) {
        SCOPED_TRACE(step);
        const UnitParameter fresh(1, loadout);
        for (const auto* search : {&hp, &attack, &speed}) {
            EXPECT_DOUBLE_EQ(hero.GetSkillEffectRate(*search, false), fresh.GetSkillEffectRate(*search, false));
            EXPECT_EQ(hero.HaveSkillEffect(*search), fresh.HaveSkillEffect(*search));
        }
    };
    EXPECT_DOUBLE_EQ(hero.GetSkillEffectRate(hp, false), 1500);
    arm->SetEnchantSkill(2, 301, 250);
    EXPECT_DOUBLE_EQ(hero.GetSkillEffectRate(attack, false), 1000);
    expectLikeFresh("an enchant set");
    arm->ResetEnchantSkill(0);
    EXPECT_DOUBLE_EQ(hero.GetSkillEffectRate(hp, false), 500);
    expectLikeFresh("the enchants reset");
    // Life reads the pieces' values as they are; its rate stays that of the equipment step.
    const double life = hero.GetMaxLife();
    arm->SetLevel(5);
    EXPECT_GT(hero.GetMaxLife(), life);
    User().UserArmors->Import({Make<UserArmorDefs::Data>({51, 23, 1, 1, 302}), User().UserArmors->GetData(52)});
    ASSERT_EQ(User().UserArmors->GetData(51), arm);
    EXPECT_DOUBLE_EQ(hero.GetMaxLife(), life);
    EXPECT_DOUBLE_EQ(hero.GetSkillEffectRate(speed, false), 2000);
    expectLikeFresh("a merge over the worn row");
}

// Rates too large for 32 bits (broken data) stop at the bound rather than wrap round.
TEST_F(HeroStats, RateSumsBeyondThirtyTwoBitsStopAtTheBound) {
    AddMaster<Effect>(
        R"([{"EffectId":190,"EffectType":2,"EffectRate":2000000000,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0}])");
    AddMaster<EffectGroup>(R"([{"Id":90,"GroupId":290,"EffectId":190}])");
    AddMaster<EnchantSkill>(
        R"([{"Id":90,"EnchantSkillId":390,"Name":"x","Description":"","EffectGroupId":290,"EffectRateRandRange":0}])");
    AddArmor({53, 23, 1, 1, 390});
    AddArmor({54, 25, 1, 1, 390});
    const UnitParameter hero(1, Loadout({{EquipmentSlot::Arm, 53}, {EquipmentSlot::Leg, 54}}));
    const EffectConditionAlways always;
    EXPECT_DOUBLE_EQ(hero.GetSkillEffectRate(UserEffectSearchData(ET::ATTACK_UP, always), false), 2147483647.0);
}
