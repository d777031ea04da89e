#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "gamedata/master/dungeon/EnemyType.h"
#include "gamedata/master/dungeon/IDropEnemyGroup.h"
#include "gamedata/master/KindInformation.h"
#include "gamedata/user/equipment/IUserEquipment.h"
#include "gamedata/user/equipment/UserEquipmentRow.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "gameplay/commands/characters/CmdKillCharacter.h"
#include "gameplay/events/Events.h"
#include "app/config/Tags.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"
#include "simulation/rewards/LotterySystem.h"
#include "simulation/projectiles/ProjectileInstance.h"
#include "simulation/projectiles/ProjectileLauncher.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/rewards/VisualBossRewards.h"

using namespace GameLogic;
using sim_test::SimWorld;

namespace {

// A drop group of the sample data: drop group 11 holds weapons and armour of rarity 1.
class Group final : public IDropEnemyGroup {
public:
    explicit Group(int32_t dropGroup) : m_dropGroup(dropGroup) {}
    EnemyType GetEnemyType() const override { return EnemyType{2}; }
    int32_t GetEnemyGroupId() const override { return 7; }
    int32_t GetEnemyId() const override { return 8; }
    int32_t GetDropEquipmentGroupId() const override { return m_dropGroup; }

private:
    int32_t m_dropGroup;
};

struct RewardWorld : SimWorld {
    RewardWorld() {
        Binder::SetLotterySystem(lottery);
        hero = Spawn({0, 0, 0}, true);
        monster = Spawn({1, 0, 0});
        monster.parameter->dropCoin = 100;
        monster.parameter->dropExp = 50;
        bus->SubscribeResourcesGained(Events::ResourcesGained::Bind<&RewardWorld::OnCoins>(this));
        bus->SubscribeCharacterExpGained(Events::CharacterExpGained::Bind<&RewardWorld::OnExp>(this));
        bus->SubscribeMultikillBonusGranted(Events::MultikillBonusGranted::Bind<&RewardWorld::OnMultikill>(this));
    }
    ~RewardWorld() {
        bus->UnsubscribeResourcesGained(Events::ResourcesGained::Bind<&RewardWorld::OnCoins>(this));
        bus->UnsubscribeCharacterExpGained(Events::CharacterExpGained::Bind<&RewardWorld::OnExp>(this));
        bus->UnsubscribeMultikillBonusGranted(Events::MultikillBonusGranted::Bind<&RewardWorld::OnMultikill>(this));
    }
    void OnCoins(UserWallet*, ResourceType, double amount, int, std::optional<engine::Vector3> at, bool) {
        coins.push_back(amount);
        coinPoints.push_back(at);
    }
    void OnExp(ICharacterInstance*, double amount, bool silent) {
        exp.push_back(amount);
        EXPECT_TRUE(silent);
    }
    void OnMultikill(IPlayer*, int kills, double amount) { multikills.emplace_back(kills, amount); }
    void Kill(CharacterInstance* target, CharacterInstance* killer) {
        target->SetIsDead(true);
        target->SetPositionAtTimeOfDeath(Position(target));
        bus->CharacterKilled_Direct(target, killer);
    }
    // killCount x floor of the floor's geometric coin sum (2 grown by 1.06 a floor).
    double ExpectedMultikill(int kills) const {
        const auto& status = *dungeon->DungeonStatusData();
        const double r = status.RealDropCoefficient;
        const int n = dungeon->Floor();
        return kills * std::floor(status.DropCoinEnemy * (1 - std::pow(r, n)) / (1 - r) + 1e-9);
    }

    LotterySystem* lottery = engine::GameObject::Create("LotterySystem")->AddComponent<LotterySystem>();
    Spawned hero, monster;
    std::vector<double> coins, exp;
    std::vector<std::optional<engine::Vector3>> coinPoints;
    std::vector<std::pair<int, double>> multikills;
};

} // namespace

// The hero's kill pays the monster's coins and experience with the hero's bonuses (coins through
// the gain command, whose rate is the fraction); kills in a frenzy, by monsters or of player
// characters pay nothing.
TEST(KillRewards, TheHerosKillsPayCoinsAndExperienceOutsideAFrenzy) {
    struct Case {
        bool frenzy, heroKills, heroDies;
        double coinBonus, expBonus;
        std::vector<double> coins, exp;
    };
    const Case cases[] = {
        {false, true, false, 0, 0, {100}, {50}}, {false, true, false, 0.3, 0.3, {130}, {65}},
        {true, true, false, 0, 0, {}, {}},       {false, false, false, 0, 0, {}, {}},
        {false, false, true, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frenzy << c.heroKills << c.heroDies << " " << c.coinBonus);
        RewardWorld world;
        world.dungeon->SuperFrenzy().Active = c.frenzy;
        world.hero.parameter->rates[{EffectDefs::EffectType::DROP_COIN_AMOUNT_UP, EffectDefs::ConditionType::KILL}] =
            c.coinBonus;
        world.hero.parameter->rates[{EffectDefs::EffectType::DROP_EXP_AMOUNT_UP, EffectDefs::ConditionType::KILL}] =
            c.expBonus;
        if (c.heroDies)
            world.Kill(world.hero.get(), world.monster.get());
        else if (c.heroKills)
            world.Kill(world.monster.get(), world.hero.get());
        else
            world.Kill(world.monster.get(), world.Spawn({2, 0, 0}).get());
        EXPECT_EQ(world.coins, c.coins);
        EXPECT_EQ(world.exp, c.exp);
        if (!c.coins.empty()) {
            EXPECT_EQ(world.coinPoints[0], std::optional<engine::Vector3>(engine::Vector3{1, 0, 0}));
        }
    }
}

// Through the kill command on the frame loop (its event queued to the end of the frame), the
// hero's kill pays once and counts toward the floor.
TEST(KillRewards, AKillByTheCommandPaysOnce) {
    RewardWorld world;
    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    CmdKillCharacter::ExecuteStatic(world.monster.get(), world.hero.get(), false);
    for (int i = 0; i < 3; ++i) world.engine.Step(sim_test::kStep);
    EXPECT_EQ(world.coins, std::vector<double>{100});
    EXPECT_EQ(world.exp, std::vector<double>{50});
    EXPECT_EQ(world.player->MinionsKilledSinceLastRoomCompletion(), 1);
}

// The last boss to die marks where the boss reward appears; one with another boss alive does not.
TEST(KillRewards, TheLastBossKilledMarksTheRewardPoint) {
    RewardWorld world;
    auto boss1 = world.Spawn({5, 0, 5});
    auto boss2 = world.Spawn({-5, 0, 5});
    boss1->SetIsBoss(true);
    boss2->SetIsBoss(true);
    world.dungeon->SetLastBossKillWorldPt({9, 9, 9});
    world.Kill(boss1.get(), world.hero.get());
    EXPECT_EQ(world.dungeon->LastBossKillWorldPt(), (engine::Vector3{9, 9, 9}));
    world.Kill(boss2.get(), world.hero.get());
    EXPECT_EQ(world.dungeon->LastBossKillWorldPt(), (engine::Vector3{-5, 0, 5}));
}

// Five kills with one attack or skill by a player character pay the multikill bonus, four do
// not; nothing in a frenzy or for a monster's attack.
TEST(KillRewards, MultikillsFromFiveKillsPayTheBonus) {
    for (int floor : {1, 10, 37}) {
        SCOPED_TRACE(floor);
        RewardWorld world;
        world.dungeon->SetFloor(floor);
        world.bus->CharacterMeleeAttackEnded(world.hero.get(), world.monster.get(), {}, 4);
        EXPECT_TRUE(world.multikills.empty());
        world.bus->CharacterMeleeAttackEnded(world.hero.get(), world.monster.get(), {}, 5);
        ASSERT_EQ(world.multikills.size(), 1u);
        EXPECT_EQ(world.multikills[0].first, 5);
        EXPECT_DOUBLE_EQ(world.multikills[0].second, world.ExpectedMultikill(5));
        EXPECT_DOUBLE_EQ(world.lottery->CalcurateCoinReward(5), world.ExpectedMultikill(5));
        ASSERT_EQ(world.coins.size(), 1u);
        EXPECT_DOUBLE_EQ(world.coins[0], world.ExpectedMultikill(5));
        EXPECT_EQ(world.coinPoints[0], std::optional<engine::Vector3>(engine::Vector3{0, 0, 0}));

        SkillExecutionStats stats;
        stats.KillCount = 7;
        world.bus->CharacterSkillExecuted(world.hero.get(), SkillType::Whirlwind, &stats);
        ASSERT_EQ(world.multikills.size(), 2u);
        EXPECT_DOUBLE_EQ(world.multikills[1].second, world.ExpectedMultikill(7));
        world.bus->CharacterMeleeAttackEnded(world.monster.get(), world.hero.get(), {}, 9);
        world.dungeon->SuperFrenzy().Active = true;
        world.bus->CharacterSkillExecuted(world.hero.get(), SkillType::Whirlwind, &stats);
        EXPECT_EQ(world.multikills.size(), 2u);
    }
}

// A pass-through shot of the hero that kills five monsters pays the bonus when it leaves; one
// that kills four does not.
TEST(KillRewards, AShotThatKillsFiveLeavesWithTheBonus) {
    for (int line : {4, 5}) {
        SCOPED_TRACE(line);
        RewardWorld world;
        world.BuildRoom(R"({
          "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 60, "y": 10}}],
          "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": 0}}],
          "NavigationGrid": {"Origin": {"x": -30, "y": 0, "z": -5}, "Width": 60, "Depth": 10, "NodeSize": 1}
        })");
        auto run = SimulationSystemFactory().CreateProjectilePool(
            RunPoolSettings{App::Layers::PROJECTILES, 8, ObjectPoolExpansionMethod::DOUBLE, true});
        Binder::SetProjectilePool(run.pool);
        world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
        // The monster of the world stands aside; the line stands in the shot's way, one hit each.
        world.monster->PhysicsBody()->Transform()->SetPosition({0, 0, 4});
        auto ready = [](SimWorld::Spawned s, bool hero) {
            engine::GameObject* body = s->PhysicsBody()->gameObject();
            body->SetTag(std::string(hero ? App::Tags::TORVA_PLAYER : App::Tags::TORVA_ENEMY));
            s->AssignToDefaultLayer();
        };
        ready(world.hero, true);
        for (int i = 0; i < line; ++i) {
            auto m = world.Spawn({2.0f + i, 0, 0});
            ready(m, false);
            m->SetCurrentHp(1);
        }
        static const int deadKey = 0;
        world.bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Keyed(
            &world, &deadKey, [](ICharacterInstance*, ICharacterInstance* target, engine::Vector3, double) {
                if (target->CurrentHp() <= 0) target->SetIsDead(true);
            }));
        ProjectileLauncher launcher;
        launcher.LaunchStraightProjectile(*world.hero.get(), {0, 1, 0}, {1, 0, 0}, ProjectileId::SlashShot, 10,
                                          DamageType::Skill, nullptr);
        world.engine.StepFrames(60, sim_test::kStep);
        world.bus->UnsubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Keyed(&world, &deadKey, nullptr));
        if (line == 5) {
            ASSERT_EQ(world.multikills.size(), 1u);
            EXPECT_EQ(world.multikills[0].first, 5);
        } else {
            EXPECT_TRUE(world.multikills.empty());
        }
        run.generic->forceReturnAll();
        run.pool->destroy();
    }
}

// A beaten group's drop: a piece of the drop group at the rolled rarity, level 1, in the bag,
// with the drop's record; the queue keeps the 100 newest; nothing in a frenzy or for a group
// whose candidates are missing.
TEST(BossLoot, AwardsStockARolledPieceWithItsRecord) {
    platform::Random::SeedGlobal(5);
    RewardWorld world;
    world.dungeon->SetFloor(4);
    const Group group(11);
    world.lottery->AwardBossRewards(world.dungeon.get(), &group, DungeonDropType::NormalReward);
    ASSERT_EQ(world.dungeon->VisualBossReward().Count(), 1);
    const auto reward = world.dungeon->VisualBossReward().ToArray()[0];
    const auto* piece = dynamic_cast<const UserEquipmentRow*>(reward->UserEquipment.get());
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Id, 1);
    EXPECT_EQ(piece->Level, 1);
    EXPECT_EQ(piece->StorageType, StorageType::Bag);
    EXPECT_FALSE(piece->IsFavorite);
    EXPECT_GE(piece->Rarity, 1);
    const int kind = static_cast<int>(piece->GetKind());
    EXPECT_TRUE(kind == 6 || kind == 7);
    EXPECT_EQ(reward->EquipmentActionData.Floor, 4);
    EXPECT_EQ(reward->EquipmentActionData.EnemyGroupId, 7);
    EXPECT_EQ(reward->EquipmentActionData.EnemyId, 8);
    EXPECT_EQ(reward->EquipmentActionData.DropEquipmentGroupId, 11);
    EXPECT_EQ(reward->EquipmentActionData.DropType, DungeonDropType::NormalReward);

    for (int i = 0; i < 100; ++i)
        world.lottery->AwardBossRewards(world.dungeon.get(), &group, DungeonDropType::BackgroundReward);
    EXPECT_EQ(world.dungeon->VisualBossReward().Count(), 100);
    EXPECT_EQ(world.dungeon->VisualBossReward().ToArray()[0]->EquipmentActionData.DropType,
              DungeonDropType::BackgroundReward);

    const Group missing(9999);
    const auto newest = world.dungeon->VisualBossReward().ToArray().back();
    world.lottery->AwardBossRewards(world.dungeon.get(), &missing, DungeonDropType::NormalReward);
    world.dungeon->SuperFrenzy().Active = true;
    world.lottery->AwardBossRewards(world.dungeon.get(), &group, DungeonDropType::NormalReward);
    EXPECT_EQ(world.dungeon->VisualBossReward().ToArray().back(), newest);
    platform::Random::SetGlobal(nullptr);
}

// The element is an even pick of those the master row offers; none without a row or for a kind
// other than weapon or armour.
TEST(BossLoot, TheElementComesFromTheMasterRow) {
    RewardWorld world;
    EXPECT_EQ(LotterySystem::RollAttribute(6, 1001), AttributeType::None);
    EXPECT_EQ(LotterySystem::RollAttribute(6, 1003), AttributeType::Fire);
    EXPECT_EQ(LotterySystem::RollAttribute(7, 2004), AttributeType::Water);
    EXPECT_EQ(LotterySystem::RollAttribute(6, 999999), AttributeType::None);
    EXPECT_EQ(LotterySystem::RollAttribute(1, 1003), AttributeType::None);
    // Three offered, weights 1 each: draws 0..3 over the running totals 1, 2, 3.
    auto random = std::make_shared<platform::ScriptedRandom>();
    random->Ints({1, 2, 3});
    platform::Random::ScopedGlobal scoped(random);
    EXPECT_EQ(LotterySystem::RollAttribute(6, 1007), AttributeType::Fire);
    EXPECT_EQ(LotterySystem::RollAttribute(6, 1007), AttributeType::Water);
    EXPECT_EQ(LotterySystem::RollAttribute(6, 1007), AttributeType::Wood);
    EXPECT_EQ(LotterySystem::RollEquipment(9999, 1).Kind, 0);
}
