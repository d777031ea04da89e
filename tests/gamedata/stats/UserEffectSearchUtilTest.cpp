#include <gtest/gtest.h>

#include <memory>
#include <span>

#include "HeroTestSupport.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/EffectConditionAppliedDamage.h"
#include "gamedata/effect/EffectConditionMoreHpAmount.h"
#include "gamedata/effect/EffectConditionKill.h"
#include "gamedata/effect/EffectConditionTakenDamage.h"
#include "gamedata/effect/EffectTestSupport.h"
#include "gamedata/effect/KindSearchRates.h"
#include "gamedata/effect/UserEffectSearchUtil.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/stats/BossParameter.h"
#include "gamedata/stats/EnemyParameter.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"

using namespace GameLogic;
using ET = EffectDefs::EffectType;

namespace {

// The hero of the stat tests with a piece carrying enchant 304: DAMAGE_UP 100 (ALWAYS), 200
// (hit points at least 50 %), 400 (at most 30 %), 800 (a Water weapon) and 1600 (a GreatSword);
// enchant 305 adds STUN 3000 against any character hit and SKILL_COOL_TIME_COMPLETE 10000;
// enchant 306 holds only the two hit-point effects of 304, enchant 307 only DAMAGE_UP 300 (hit
// points at least 40 %), enchant 308 STUN 500 against a boss hit and RESIST_STUN 700 against an
// enemy hitting.
class EffectSearch : public hero_test::HeroStats {
protected:
    EffectSearch() {
        AddMaster<Effect>(R"([
            {"EffectId":110,"EffectType":6,"EffectRate":100,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0},
            {"EffectId":111,"EffectType":6,"EffectRate":200,"Condition":2,"ConditionValue":50,"Duration":0,"Interval":0},
            {"EffectId":112,"EffectType":6,"EffectRate":400,"Condition":3,"ConditionValue":30,"Duration":0,"Interval":0},
            {"EffectId":113,"EffectType":6,"EffectRate":800,"Condition":7,"ConditionValue":2,"Duration":0,"Interval":0},
            {"EffectId":114,"EffectType":6,"EffectRate":1600,"Condition":8,"ConditionValue":2,"Duration":0,"Interval":0},
            {"EffectId":115,"EffectType":21,"EffectRate":3000,"Condition":4,"ConditionValue":0,"Duration":0,"Interval":0},
            {"EffectId":116,"EffectType":9,"EffectRate":10000,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0},
            {"EffectId":117,"EffectType":22,"EffectRate":2000,"Condition":1,"ConditionValue":0,"Duration":0,"Interval":0},
            {"EffectId":118,"EffectType":22,"EffectRate":2000,"Condition":5,"ConditionValue":0,"Duration":0,"Interval":0},
            {"EffectId":119,"EffectType":6,"EffectRate":300,"Condition":2,"ConditionValue":40,"Duration":0,"Interval":0},
            {"EffectId":120,"EffectType":21,"EffectRate":500,"Condition":4,"ConditionValue":3,"Duration":0,"Interval":0},
            {"EffectId":121,"EffectType":22,"EffectRate":700,"Condition":5,"ConditionValue":1,"Duration":0,"Interval":0}])");
        AddMaster<EffectGroup>(R"([{"Id":11,"GroupId":204,"EffectId":110},{"Id":12,"GroupId":204,"EffectId":111},
            {"Id":13,"GroupId":204,"EffectId":112},{"Id":14,"GroupId":204,"EffectId":113},{"Id":15,"GroupId":204,"EffectId":114},
            {"Id":16,"GroupId":205,"EffectId":115},{"Id":17,"GroupId":205,"EffectId":116},
            {"Id":18,"GroupId":206,"EffectId":111},{"Id":19,"GroupId":206,"EffectId":112},
            {"Id":20,"GroupId":207,"EffectId":119},{"Id":21,"GroupId":208,"EffectId":120},{"Id":22,"GroupId":208,"EffectId":121}])");
        AddMaster<EnchantSkill>(R"([
            {"Id":4,"EnchantSkillId":304,"Name":"d","Description":"","EffectGroupId":204,"EffectRateRandRange":0},
            {"Id":5,"EnchantSkillId":305,"Name":"t","Description":"","EffectGroupId":205,"EffectRateRandRange":0},
            {"Id":6,"EnchantSkillId":306,"Name":"h","Description":"","EffectGroupId":206,"EffectRateRandRange":0},
            {"Id":7,"EnchantSkillId":307,"Name":"m","Description":"","EffectGroupId":207,"EffectRateRandRange":0},
            {"Id":8,"EnchantSkillId":308,"Name":"k","Description":"","EffectGroupId":208,"EffectRateRandRange":0}])");
        AddMaster<Boss>(
            R"([{"Id":1,"BossId":1,"Name":"King","Description":"","Attribute":0,"EffectId1":117,"EffectId2":118,
                             "ResourceName":"king","ProjectileId":0,"WalkSpeed":0,"AttackSpeed":0,"AttackRange":0},
                            {"Id":2,"BossId":2,"Name":"Wizard","Description":"","Attribute":0,"EffectId1":114,"EffectId2":111,
                             "ResourceName":"wiz","ProjectileId":0,"WalkSpeed":0,"AttackSpeed":0,"AttackRange":0}])");
        AddMaster<Enemy>(R"([{"Id":1,"EnemyId":1,"Name":"Imp","Description":"","Attribute":0,"ResourceName":"imp",
                              "ProjectileId":0,"WalkSpeed":0,"AttackSpeed":0,"AttackRange":0}])");
        m_boss->SetData(m_master.GetTable<Boss>()->GetData(1));
        m_minion->SetData(m_master.GetTable<Enemy>()->GetData(1));
        m_bossCharacter.parameter = m_boss.get();
        m_bossCharacter.boss = true;
        m_minionCharacter.parameter = m_minion.get();
        m_heroCharacter.player = true;
    }

    // The hero wearing a piece with the enchant (handed back in armor when asked for), and the
    // weapon given.
    std::unique_ptr<UnitParameter> Hero(int enchant, const Piece& weapon,
                                        std::shared_ptr<UserArmorDefs::Data>* armor = nullptr) {
        const auto piece = AddArmor({200 + enchant, 23, 1, 1, enchant});
        if (armor) *armor = piece;
        UserMysetDefs::Data myset =
            Loadout({{EquipmentSlot::Weapon, AddWeapon(weapon)->DropCount}, {EquipmentSlot::Arm, piece->DropCount}});
        auto hero = std::make_unique<UnitParameter>(1, myset);
        m_heroCharacter.parameter = hero.get();
        return hero;
    }

    effect_test::FakeCharacter m_heroCharacter, m_bossCharacter, m_minionCharacter;
    std::shared_ptr<BossParameter> m_boss = std::make_shared<BossParameter>();
    std::shared_ptr<EnemyParameter> m_minion = std::make_shared<EnemyParameter>();
};

} // namespace

TEST_F(EffectSearch, SelfSumOfTheHitPointAndWeaponSituations) {
    struct Case {
        const char* what;
        float hp;
        Piece weapon;
        double sum;
    };
    const Case cases[] = {
        // 200 + 800 + 1600; the ALWAYS 100 is never part of it.
        {"half hit points, a Water GreatSword",
         0.5f,
         {1, 12, 1, 1, 0, 0, StorageType::Bag, AttributeType::Water},
         0.26},
        // 49.9 % counts as 49: neither hit-point effect.
        {"just under half", 0.499f, {2, 12, 1, 1, 0, 0, StorageType::Bag, AttributeType::Water}, 0.24},
        {"low hit points", 0.3f, {3, 12, 1, 1, 0, 0, StorageType::Bag, AttributeType::Water}, 0.28},
        {"a Fire Sword", 1.0f, {4, 14, 1, 1, 0, 0, StorageType::Bag, AttributeType::Fire}, 0.02},
        {"a Water Sword", 1.0f, {5, 14, 1, 1, 0, 0, StorageType::Bag, AttributeType::Water}, 0.10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto hero = Hero(304, c.weapon);
        m_heroCharacter.hpNormalized = c.hp;
        EXPECT_NEAR(UserEffectSearchUtil::GetSelfSkillEffectRateAll(ET::DAMAGE_UP, m_heroCharacter), c.sum, 1e-12);
    }
    // A character without a weapon row matches no weapon effect: the boss carries 114 (GreatSword)
    // and 111 (at least 50 %).
    m_boss->SetData(m_master.GetTable<Boss>()->GetData(2));
    m_bossCharacter.hpNormalized = 1.0f;
    EXPECT_NEAR(UserEffectSearchUtil::GetSelfSkillEffectRateAll(ET::DAMAGE_UP, m_bossCharacter), 0.02, 1e-12);
    EXPECT_EQ(UserEffectSearchUtil::GetSelfSkillEffectRateAll(ET::DAMAGE_UP, effect_test::FakeCharacter{}), 0.0);
}

// A sum whose situations are only hit points is kept for the whole percent it was worked out
// at: it must follow every change of the hit points across the thresholds, equal the sum
// worked out afresh, and be worked out anew once the pieces' effects change.
TEST_F(EffectSearch, SelfSumFollowsHitPointsAndPieceChanges) {
    std::shared_ptr<UserArmorDefs::Data> armor;
    const auto hero = Hero(306, {1, 12, 1, 1, 0, 0, StorageType::Bag, AttributeType::Water}, &armor);
    struct Step {
        float hp;
        double sum;
    };
    const Step steps[] = {{1.0f, 0.02}, {0.5f, 0.02}, {0.499f, 0.0}, {0.3f, 0.04},  {0.305f, 0.04},
                          {0.31f, 0.0}, {0.0f, 0.04}, {0.75f, 0.02}, {0.75f, 0.02}, {0.2f, 0.04}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.hp);
        m_heroCharacter.hpNormalized = step.hp;
        const double sum = UserEffectSearchUtil::GetSelfSkillEffectRateAll(ET::DAMAGE_UP, m_heroCharacter);
        EXPECT_NEAR(sum, step.sum, 1e-12);
        EXPECT_EQ(sum, UserEffectSearchUtil::SumSelfSituations(*hero, ET::DAMAGE_UP, m_heroCharacter, nullptr));
    }
    // At the same hit points, the piece's enchant becomes another of hit points only, then 304,
    // whose weapon effects match too.
    m_heroCharacter.hpNormalized = 0.5f;
    EXPECT_NEAR(UserEffectSearchUtil::GetSelfSkillEffectRateAll(ET::DAMAGE_UP, m_heroCharacter), 0.02, 1e-12);
    armor->SetEnchantSkill(1, 307, 0);
    EXPECT_NEAR(UserEffectSearchUtil::GetSelfSkillEffectRateAll(ET::DAMAGE_UP, m_heroCharacter), 0.03, 1e-12);
    armor->SetEnchantSkill(1, 304, 0);
    EXPECT_NEAR(UserEffectSearchUtil::GetSelfSkillEffectRateAll(ET::DAMAGE_UP, m_heroCharacter), 0.26, 1e-12);
    armor->SetEnchantSkill(1, 306, 0);
    EXPECT_NEAR(UserEffectSearchUtil::GetSelfSkillEffectRateAll(ET::DAMAGE_UP, m_heroCharacter), 0.02, 1e-12);
    armor->ResetEnchantSkill(1);
    EXPECT_EQ(UserEffectSearchUtil::GetSelfSkillEffectRateAll(ET::DAMAGE_UP, m_heroCharacter), 0.0);
}

TEST_F(EffectSearch, PlainRollDrawsOnlyBetweenZeroAndOne) {
    auto random = std::make_shared<platform::ScriptedRandom>();
    platform::Random::ScopedGlobal scope(random);
    auto hero = Hero(305, {1, 12});
    // A chance of exactly 1 fires without a draw; a chance of 0 never fires.
    EXPECT_TRUE(UserEffectSearchUtil::RollEnchantSkillEffect(ET::SKILL_COOL_TIME_COMPLETE, m_heroCharacter));
    EXPECT_FALSE(UserEffectSearchUtil::RollEnchantSkillEffect(ET::KNOCK_BACK, m_heroCharacter));
    // STUN is conditioned on the character hit: under the always situation it has no chance.
    EXPECT_FALSE(UserEffectSearchUtil::RollEnchantSkillEffect(ET::STUN, m_heroCharacter));
    EXPECT_TRUE(random->FloatCalls().empty());
}

TEST_F(EffectSearch, ContestedRollSubtractsBothResistances) {
    auto random = std::make_shared<platform::ScriptedRandom>();
    platform::Random::ScopedGlobal scope(random);
    auto hero = Hero(305, {1, 12});
    // 0.3 - 0.2 (always) - 0.2 (taken from this attacker) is below 0: never, and no draw.
    EXPECT_FALSE(
        UserEffectSearchUtil::RollEnchantSkillEffect(ET::STUN, ET::RESIST_STUN, m_heroCharacter, m_bossCharacter));
    EXPECT_TRUE(random->FloatCalls().empty());
    // Against a minion without resistance the chance is 0.3: a draw at or under it fires.
    random->Floats({0.29f, 0.31f, 0.0f, 1.0f});
    EXPECT_TRUE(
        UserEffectSearchUtil::RollEnchantSkillEffect(ET::STUN, ET::RESIST_STUN, m_heroCharacter, m_minionCharacter));
    EXPECT_FALSE(
        UserEffectSearchUtil::RollEnchantSkillEffect(ET::STUN, ET::RESIST_STUN, m_heroCharacter, m_minionCharacter));
    EXPECT_TRUE(
        UserEffectSearchUtil::RollEnchantSkillEffect(ET::STUN, ET::RESIST_STUN, m_heroCharacter, m_minionCharacter));
    EXPECT_FALSE(
        UserEffectSearchUtil::RollEnchantSkillEffect(ET::STUN, ET::RESIST_STUN, m_heroCharacter, m_minionCharacter));
    ASSERT_EQ(random->FloatCalls().size(), 4u);
    EXPECT_EQ(random->FloatCalls()[0], std::make_pair(0.0f, 1.0f));
    // A minion has no effects: attacking the hero it never stuns, and draws nothing.
    EXPECT_FALSE(
        UserEffectSearchUtil::RollEnchantSkillEffect(ET::STUN, ET::RESIST_STUN, m_minionCharacter, m_heroCharacter));
    EXPECT_EQ(random->FloatCalls().size(), 4u);
}

// The one-call form answers every search as the single searches do, for each kind of provider.
TEST_F(EffectSearch, SearchesInOneCallAnswerAsSingleSearches) {
    auto hero = Hero(304, {1, 12, 1, 1, 305, 0, StorageType::Bag, AttributeType::Water});
    m_heroCharacter.hpNormalized = 0.5f;
    m_boss->SetData(m_master.GetTable<Boss>()->GetData(2));
    m_bossCharacter.hpNormalized = 1.0f;
    const EffectConditionAlways always;
    const EffectConditionAppliedDamage applied(&m_minionCharacter);
    const EffectConditionTakenDamage taken(&m_heroCharacter);
    EffectConditionMoreHpAmount moreHp;
    moreHp.SetCharacter(&m_bossCharacter);
    const UserEffectSearchData searches[] = {{ET::DAMAGE_UP, always},
                                             {ET::STUN, applied},
                                             {ET::RESIST_STUN, taken},
                                             {ET::DAMAGE_UP, moreHp},
                                             {ET::SKILL_COOL_TIME_COMPLETE, always}};
    for (const effect_test::FakeCharacter* character : {&m_heroCharacter, &m_bossCharacter, &m_minionCharacter}) {
        double rates[5] = {-1, -1, -1, -1, -1};
        UserEffectSearchUtil::GetSkillEffectRates(*character, searches, rates);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_DOUBLE_EQ(rates[i], character->parameter->GetSkillEffectRate(searches[i], true)) << i;
    }
    double none[2] = {-1, -1};
    UserEffectSearchUtil::GetSkillEffectRates(effect_test::FakeCharacter{}, std::span(searches).first(2), none);
    EXPECT_EQ(none[0], 0.0);
    EXPECT_EQ(none[1], 0.0);
}

// A list of searches on the other side's kind keeps its answers per kind while the provider's
// effects stay the same: each answer must be the plain search's, for every kind, asked again,
// after the pieces change, and for a provider whose effects change without a stamp.
TEST_F(EffectSearch, KindSearchListsAnswerAsPlainSearches) {
    using CT = EffectDefs::ConditionType;
    const KindSearchRates list{{ET::DAMAGE_UP, CT::ALWAYS},
                               {ET::STUN, CT::APPLIED_DAMAGE},
                               {ET::RESIST_STUN, CT::TAKEN_DAMAGE},
                               {ET::RESIST_STUN, CT::ALWAYS},
                               {ET::SKILL_COOL_TIME_COMPLETE, CT::KILL}};
    std::shared_ptr<UserArmorDefs::Data> armor;
    const auto hero = Hero(308, {1, 12, 1, 1, 305, 0, StorageType::Bag, AttributeType::Water}, &armor);
    m_boss->SetData(m_master.GetTable<Boss>()->GetData(1));

    // The plain search's rate, or whether it finds an effect.
    const auto plain = [](const effect_test::FakeCharacter& character, const effect_test::FakeCharacter* other, int i,
                          bool presence = false) {
        const EffectConditionAlways always;
        const EffectConditionAppliedDamage applied(other);
        const EffectConditionTakenDamage taken(other);
        const EffectConditionKill kill(other);
        const UserEffectSearchData searches[] = {{ET::DAMAGE_UP, always},
                                                 {ET::STUN, applied},
                                                 {ET::RESIST_STUN, taken},
                                                 {ET::RESIST_STUN, always},
                                                 {ET::SKILL_COOL_TIME_COMPLETE, kill}};
        if (!character.parameter) return 0.0;
        if (presence) return character.parameter->HaveSkillEffect(searches[i]) ? 1.0 : 0.0;
        return character.parameter->GetSkillEffectRate(searches[i], true);
    };
    const effect_test::FakeCharacter* others[] = {&m_minionCharacter, &m_bossCharacter, &m_heroCharacter, nullptr};
    const auto check = [&](const effect_test::FakeCharacter& character, const char* when) {
        for (int round = 0; round < 2; ++round)
            for (const effect_test::FakeCharacter* other : others) {
                double rates[6] = {-1, -1, -1, -1, -1, -1};
                bool found[6] = {true, true, true, true, true, true};
                list.Get(character, other, rates, found);
                for (int i = 0; i < 5; ++i) {
                    EXPECT_EQ(rates[i], plain(character, other, i)) << when << ", search " << i << ", other " << other;
                    EXPECT_EQ(found[i], plain(character, other, i, true) != 0.0)
                        << when << ", search " << i << ", other " << other;
                }
                EXPECT_EQ(rates[5], 0.0) << when;
                EXPECT_FALSE(found[5]) << when;
            }
    };
    check(m_heroCharacter, "the hero");
    // The kind matters: the boss hit adds 308's STUN to 305's, an enemy hitting meets the resistance.
    double rates[5] = {};
    list.Get(m_heroCharacter, &m_bossCharacter, rates);
    EXPECT_NEAR(rates[1], 0.35, 1e-12);
    EXPECT_NEAR(rates[2], 0.07, 1e-12);
    list.Get(m_heroCharacter, &m_minionCharacter, rates);
    EXPECT_NEAR(rates[1], 0.30, 1e-12);

    armor->SetEnchantSkill(1, 305, 0);
    check(m_heroCharacter, "after the piece's enchant changed");
    list.Get(m_heroCharacter, &m_bossCharacter, rates);
    EXPECT_NEAR(rates[1], 0.60, 1e-12);
    EXPECT_EQ(rates[2], 0.0);

    check(m_bossCharacter, "the boss");
    m_boss->SetData(m_master.GetTable<Boss>()->GetData(2));
    check(m_bossCharacter, "the boss with other effects");
    check(effect_test::FakeCharacter{}, "a character without a stat provider");
}
