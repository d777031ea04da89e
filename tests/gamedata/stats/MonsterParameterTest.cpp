/*
 * Checks the stat providers of minions, rare enemies and bosses, and the Character that wraps
 * them, against one fixed scaling row. The providers reach that row through a static lookup that
 * the fixture installs and removes. SetData gives a provider its master row; SetLevel then
 * computes the values of a floor, which the getters return until the next SetLevel. Several tests
 * change the run or the elite flag between those steps to pin down that order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "gamedata/effect/EffectTestSupport.h"
#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/master/dungeon/Boss.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gamedata/master/dungeon/Enemy.h"
#include "gamedata/master/dungeon/RareEnemy.h"
#include "gamedata/stats/BossParameter.h"
#include "gamedata/stats/EnemyParameter.h"
#include "gamedata/stats/RareEnemyParameter.h"
#include "gamedata/stats/RunDungeonStatus.h"
#include "gamedata/run/Character.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using ET = EffectDefs::EffectType;

namespace {

// A run whose scaling row grows hit points and attack by 1.1 and drops by 0.5 per floor.
class MonsterStats : public ::testing::Test {
protected:
    MonsterStats() {
        // Coefficients are ten-thousandths: 11000 is the ratio 1.1 and 5000 is 0.5. Row 2 has
        // 10000, a ratio of exactly 1, for the case where the closed formula cannot be used.
        auto& statuses = m_master.Import<DungeonStatus>(R"([
            {"StatusId":1,"PhysicalHpEnemy":100,"PhysicalHpBoss":1000,"PhysicalHpEliteBoss":5000,
             "PhysicalAttackEnemy":20,"PhysicalAttackBoss":50,"PhysicalAttackEliteBoss":200,"PhysicalCoefficient":11000,
             "DropCoinEnemy":5,"DropCoinBoss":40,"DropCoinEliteBoss":300,"DropExpEnemy":8,"DropExpBoss":30,
             "DropExpEliteBoss":100,"DropCoefficient":5000},
            {"StatusId":2,"PhysicalHpEnemy":100,"PhysicalAttackEnemy":20,"PhysicalCoefficient":10000,
             "DropCoinEnemy":5,"DropExpEnemy":8,"DropCoefficient":10000}])");
        m_status = statuses.GetData(1);
        // The lambda reads m_status at each call, so assigning another row to the member switches
        // the run without a new lookup. It captures this, which is why the destructor has to
        // remove it.
        RunDungeonStatus::SetLookup([this] { return m_status; });
        // Both effects have the same type with different rates, so the rate alone tells which boss
        // row supplied it.
        m_master.Import<Effect>(R"([{"EffectId":7,"EffectType":22,"EffectRate":5000,"Condition":1},
                                    {"EffectId":8,"EffectType":22,"EffectRate":1500,"Condition":1}])");
        m_enemy = m_master
                      .Import<Enemy>(R"([{"EnemyId":31,"Name":"Goblin","Description":"a<br>b","Attribute":3,
            "ResourceName":"goblin","ProjectileId":2,"WalkSpeed":2500,"AttackSpeed":1250,"AttackRange":1500}])")
                      .GetData(31);
        m_rare = m_master
                     .Import<RareEnemy>(R"([{"RareEnemyId":41,"Name":"Gold","Attribute":1,"ResourceName":"gold",
            "WalkSpeed":3000,"AttackSpeed":800,"AttackRange":900}])")
                     .GetData(41);
        // Boss 51 names effect 99, which has no row, and boss 52 leaves its first effect id at 0.
        // Between them they cover a dangling id and an empty first slot.
        m_boss = m_master
                     .Import<Boss>(R"([{"BossId":51,"Name":"King","Attribute":2,"EffectId1":7,"EffectId2":99,
            "ResourceName":"king","WalkSpeed":2000,"AttackSpeed":500,"AttackRange":2500},
            {"BossId":52,"EffectId1":0,"EffectId2":8}])")
                     .GetData(51);
    }
    // Without this the static lookup would keep a pointer to a destroyed fixture and the next
    // caller would read through it.
    ~MonsterStats() override { RunDungeonStatus::SetLookup(nullptr); }

    effect_test::RegisteredMaster m_master;
    // The current run's scaling row. Tests reassign it to simulate a later run.
    std::shared_ptr<const DungeonStatusDefs::Data> m_status;
    std::shared_ptr<const EnemyDefs::Data> m_enemy;
    std::shared_ptr<const RareEnemyDefs::Data> m_rare;
    std::shared_ptr<const BossDefs::Data> m_boss;
};

struct FloorCase {
    int floor;
    double hp, attack, coin, exp;
};

// Leaves the provider at the floor of the case, and later checks rely on that: after a loop over
// cases the getters still hold the last floor.
void ExpectFloorValues(IParameter& p, const FloorCase& c) {
    p.SetLevel(c.floor);
    // The tolerance is relative above 1000 and a fixed 1e-9 below: about 1.6e-7 for 164494, but
    // 1e-9 for 100. The lower bound also keeps an expected 0 from demanding a tolerance of 0.
    const auto near = [](double expected) { return std::max(1e-9, std::fabs(expected) * 1e-12); };
    EXPECT_EQ(p.GetLevel(), c.floor);
    EXPECT_NEAR(p.GetMaxLife(), c.hp, near(c.hp)) << "floor " << c.floor;
    EXPECT_NEAR(p.GetAttack(), c.attack, near(c.attack)) << "floor " << c.floor;
    EXPECT_NEAR(p.GetDropCoin(), c.coin, near(c.coin)) << "floor " << c.floor;
    EXPECT_NEAR(p.GetDropExp(), c.exp, near(c.exp)) << "floor " << c.floor;
}

} // namespace

// The floor value is the geometric sum a (1 - r^n) / (1 - r) of base a and ratio r.
TEST_F(MonsterStats, MinionsAndRareEnemiesGrowFromTheEnemyColumns) {
    // With a band of 10 floors: 1 and 10 are the first and last of the first band, 11 and 20
    // of the second.
    const FloorCase cases[] = {
        {0, 0, 0, 0, 0},
        {1, 100, 20, 5, 8},
        {2, 210, 42, 7.5, 12},
        {3, 331, 66.2, 8.75, 14},
        {10, 1593.7424601, 318.74849202, 9.990234375, 15.984375},
        {11, 1853.11670611, 370.623341222, 9.9951171875, 15.9921875},
        {20, 5727.4999493256, 1145.49998986512, 9.99999046325684, 15.9999847412109},
    };
    EnemyParameter minion;
    minion.SetData(m_enemy);
    RareEnemyParameter rare;
    rare.SetData(m_rare);
    // One table serves both providers because both read the Enemy columns. Floor 3 gives 100 + 110
    // + 121 = 331 hit points and 5 + 2.5 + 1.25 = 8.75 coins. Floor 0 sums no terms and gives 0.
    // With ratio 0.5 the coins approach 5 / (1 - 0.5) = 10 without passing it.
    for (const auto& c : cases) {
        ExpectFloorValues(minion, c);
        ExpectFloorValues(rare, c);
    }
    // A later run's scaling row takes effect at the next SetLevel.
    m_status = m_master.master.GetTable<DungeonStatus>()->GetData(2);
    // Still the floor 20 value of the first row: the getter does not go back to the lookup.
    EXPECT_NEAR(minion.GetMaxLife(), 5727.4999493256, 1e-6);
    // A ratio of exactly 1 adds the base once per floor instead of dividing by zero.
    ExpectFloorValues(minion, {3, 300, 60, 15, 24});
}

TEST_F(MonsterStats, BossesGrowFromTheBossColumnsAndElitesFromTheirs) {
    BossParameter boss;
    boss.SetData(m_boss);
    // Floor 3 multiplies the bases by 1 + 1.1 + 1.21 = 3.31 and 1 + 0.5 + 0.25 = 1.75, so 1000
    // becomes 3310 and 40 coins become 70.
    const FloorCase plain[] = {{1, 1000, 50, 40, 30},
                               {3, 3310, 165.5, 70, 52.5},
                               {30, 164494.02268886, 8224.701134443, 79.9999999254942, 59.9999999441206}};
    for (const auto& c : plain) ExpectFloorValues(boss, c);

    // The flag counts from the next SetLevel on.
    boss.SetEliteFlag(true);
    // The loop above ended on floor 30, and its plain value stays in place although the flag is
    // already set.
    EXPECT_NEAR(boss.GetMaxLife(), 164494.02268886, 1e-6);
    // Elites change the base and keep the ratios: 5000 is five times 1000, so floor 30 has five
    // times the plain hit points.
    const FloorCase elite[] = {{1, 5000, 200, 300, 100},
                               {30, 822470.113444322, 32898.8045377729, 599.999999441206, 199.999999813735}};
    for (const auto& c : elite) ExpectFloorValues(boss, c);
    boss.SetEliteFlag(false);
    ExpectFloorValues(boss, plain[0]);
}

TEST_F(MonsterStats, RowAnswersAndTheFixedMonsterAnswers) {
    EnemyParameter minion;
    minion.SetData(m_enemy);
    RareEnemyParameter rare;
    rare.SetData(m_rare);
    BossParameter boss;
    boss.SetData(m_boss);

    EXPECT_EQ(minion.GetId(), 31);
    EXPECT_EQ(rare.GetId(), 41);
    EXPECT_EQ(boss.GetId(), 51);
    EXPECT_EQ(minion.GetResourceKey(), "Enemy/model_enemy_goblin");
    EXPECT_EQ(rare.GetResourceKey(), "Enemy/model_enemy_gold");
    EXPECT_EQ(boss.GetResourceKey(), "Boss/model_boss_king");
    EXPECT_EQ(minion.GetName(), "Goblin");
    EXPECT_EQ(minion.GetDescription(), "a\nb");
    EXPECT_FLOAT_EQ(minion.GetAttackSpeed(), 1.25f);
    EXPECT_FLOAT_EQ(minion.GetAttackRange(), 1.5f);
    EXPECT_FLOAT_EQ(minion.GetMoveSpeed(), 2.5f);
    // The strings show hundredths as a whole number: 1.25 becomes 125, and the rare enemy's 0.8
    // becomes 80.
    EXPECT_EQ(minion.GetAttackSpeedString(), "125");
    EXPECT_EQ(minion.GetAttackRangeString(), "150");
    EXPECT_EQ(rare.GetAttackSpeedString(), "80");
    EXPECT_EQ(minion.GetRangedProjectileId(), ProjectileId::HydroPumpWater);
    // The boss row gives no ProjectileId, which reads as NONE and later decides its melee
    // behaviour.
    EXPECT_EQ(boss.GetRangedProjectileId(), ProjectileId::NONE);
    EXPECT_EQ(minion.GetAttackAttribute(), AttributeFactory::Create(AttributeType::Wood));
    EXPECT_EQ(minion.GetDefenseAttribute(), AttributeFactory::Create(AttributeType::Wood));
    EXPECT_EQ(boss.GetDefenseAttribute(), AttributeFactory::Create(AttributeType::Water));

    minion.SetLevel(2);
    // Floor 2 attack is 20 + 22 = 42, times the speed of 1.25.
    EXPECT_DOUBLE_EQ(minion.GetDamagePerSecond(), 42 * 1.25);
    for (IParameter* p :
         {static_cast<IParameter*>(&minion), static_cast<IParameter*>(&rare), static_cast<IParameter*>(&boss)}) {
        p->SetLevel(4);
        // Monsters ignore experience: the two setters leave the getters at 0, and a huge total
        // passed to GetLevel still returns the floor set before.
        p->SetExp(500);
        p->SetNeedExp(4);
        EXPECT_EQ(p->GetLevel(1e9), 4);
        EXPECT_FALSE(p->IsLevelMax());
        EXPECT_EQ(p->GetExp(), 0);
        EXPECT_EQ(p->GetNeedExp(), 0);
        EXPECT_EQ(p->GetLevelMaxNeedExp(), 0);
        EXPECT_EQ(p->GetCleaveDamagePercent(), 0);
        EXPECT_EQ(p->GetEquipment(static_cast<EquipmentSlot>(1)), nullptr);
        EXPECT_FALSE(p->IsEquipment(nullptr));
        EXPECT_EQ(p->GetMeleeAiBehaviourType(), AiBehaviourType::MonsterMelee);
        EXPECT_EQ(p->GetRangeAiBehaviourType(), AiBehaviourType::MonsterRanged);
    }
}

TEST_F(MonsterStats, OnlyBossesCarryTheirRowsPassiveEffects) {
    const EffectConditionAlways always;
    const UserEffectSearchData resist(ET::RESIST_STUN, always);
    const UserEffectSearchData stun(ET::STUN, always);
    BossParameter boss;
    boss.SetData(m_boss); // effect 7, and 99 which has no row
    EXPECT_TRUE(boss.HaveSkillEffect(resist));
    // The second argument picks the unit: true gives the fraction 0.5, false the raw
    // ten-thousandths 5000.
    EXPECT_DOUBLE_EQ(boss.GetSkillEffectRate(resist, true), 0.5);
    EXPECT_DOUBLE_EQ(boss.GetSkillEffectRate(resist, false), 5000);
    EXPECT_FALSE(boss.HaveSkillEffect(stun));
    EXPECT_EQ(boss.GetSkillEffectRate(stun, true), 0);
    // Another boss row replaces the effects: only EffectId2 here.
    boss.SetData(m_master.master.GetTable<Boss>()->GetData(52));
    // 0.15 and not 0.65: the second SetData drops effect 7 rather than adding to it.
    EXPECT_DOUBLE_EQ(boss.GetSkillEffectRate(resist, true), 0.15);

    EnemyParameter minion;
    minion.SetData(m_enemy);
    EXPECT_FALSE(minion.HaveSkillEffect(resist));
    EXPECT_EQ(minion.GetSkillEffectRate(resist, true), 0);
    // The combat rules skip the searches of a provider that says it has no effects: a boss
    // must never say so.
    EXPECT_FALSE(boss.HasNoSkillEffects());
    EXPECT_TRUE(minion.HasNoSkillEffects());
}

TEST_F(MonsterStats, WithoutARunTheFloorValuesAreZeroWithALogLine) {
    RunDungeonStatus::SetLookup(nullptr);
    EnemyParameter minion;
    minion.SetData(m_enemy);
    // Capture starts after SetData, so the single error counted below comes from SetLevel. The
    // level itself is kept even though the values fall to 0.
    LogCapture log;
    minion.SetLevel(5);
    EXPECT_EQ(minion.GetLevel(), 5);
    EXPECT_EQ(minion.GetMaxLife(), 0);
    EXPECT_EQ(minion.GetAttack(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    // A provider without a row answers neutrally.
    BossParameter empty;
    // No SetData was called on this one, so the getters have to cope with a null row.
    EXPECT_EQ(empty.GetId(), 0);
    EXPECT_EQ(empty.GetResourceKey(), "");
    EXPECT_EQ(empty.GetAttackAttribute(), AttributeFactory::Create(AttributeType::None));
}

TEST_F(MonsterStats, ThePrototypeRaisesALevelBelowOneAndPicksTheBehaviourByProjectile) {
    Character prototype;
    EXPECT_EQ(prototype.GetLevel(), 0); // no provider: neutral answers
    EXPECT_EQ(prototype.CoreAiBehaviour(), AiBehaviourType::None);
    auto minion = std::make_shared<EnemyParameter>();
    minion->SetData(m_enemy);
    prototype.Parameter = minion;
    EXPECT_FLOAT_EQ(prototype.RotationSpeed, 10.0f);
    EXPECT_FLOAT_EQ(prototype.AttackContactTimeNormalized, 0.333f);
    // The raising happens in Character: a provider given floor 0 directly keeps it and returns 0
    // hit points. The 100 checked here shows that the corrected level was passed on to the
    // provider.
    for (int level : {0, -3}) {
        prototype.SetLevel(level);
        EXPECT_EQ(prototype.GetLevel(), 1);
        EXPECT_DOUBLE_EQ(minion->GetMaxLife(), 100);
    }
    // The minion fires a projectile, so it fights at range.
    EXPECT_EQ(prototype.RangedProjectileId(), ProjectileId::HydroPumpWater);
    EXPECT_EQ(prototype.CoreAiBehaviour(), AiBehaviourType::MonsterRanged);
    auto boss = std::make_shared<BossParameter>();
    boss->SetData(m_boss);
    // The behaviour is worked out from the current provider, so swapping Parameter is enough to
    // change it.
    prototype.Parameter = boss;
    EXPECT_EQ(prototype.CoreAiBehaviour(), AiBehaviourType::MonsterMelee);
    // A monster's needed experience is 0, and a plain division would give NaN, which does not
    // compare equal to 0.
    EXPECT_EQ(prototype.GetExpNormalized(), 0.0);
}
