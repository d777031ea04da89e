#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gameplay/systems/IProjectileLauncher.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "gameplay/records/StatusAilment.h"
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"
#include "gameplay/commands/characters/CmdDestroyCharacter.h"
#include "gameplay/commands/characters/CmdKillCharacter.h"
#include "gameplay/commands/skills/CmdStopSkill.h"
#include "platform/Random.h"
#include "simulation/characters/Buff.h"
#include "simulation/characters/BuffSystem.h"
#include "simulation/skills/HydroPumpSkill.h"
#include "simulation/room/RoomTextAssets.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/skills/SkillInstance.h"
#include "simulation/skills/SkillSystem.h"
#include "simulation/characters/StatusAilmentSystem.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

// Records the shots instead of flying them.
class RecordingLauncher final : public IProjectileLauncher {
public:
    struct Shot {
        int64_t frame;
        engine::Vector3 spawnPoint, direction;
        ProjectileId id;
        double damage;
        DamageType damageType;
        const ISkill* skill;
    };
    ProjectileInstance* LaunchRangedProjectile(ICharacterInstance&, engine::Vector3, engine::Vector3, float,
                                               ProjectileId, double) override {
        return nullptr;
    }
    ProjectileInstance* LaunchStraightProjectile(ICharacterInstance&, engine::Vector3 spawnPoint,
                                                 engine::Vector3 direction, ProjectileId id, double damage,
                                                 DamageType type, const ISkill* skill) override {
        shots.push_back({frames->Time().frameCount, spawnPoint, direction, id, damage, type, skill});
        return nullptr;
    }
    const engine::Engine* frames = nullptr;
    std::vector<Shot> shots;
};

// The shipped room Layout001 with the run's skill, buff and ailment systems, in ACTION; the hero
// (attack 10) has learnt every skill at level 1. A character whose hit points reach 0 dies at
// once, the way the run's death system reports it.
struct SkillWorld : SimWorld {
    SkillWorld() {
        auto scene = RoomTextAssets::Load("RoomScenes/Layout001");
        EXPECT_TRUE(scene);
        if (scene) BuildRoom(*scene);
        Binder::SetSkillSystem(skills);
        Binder::SetBuffSystem(buffs);
        Binder::SetStatusAilmentSystem(ailments);
        launcher->frames = &engine;
        Binder::SetProjectileLauncher(launcher);
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
        hero.parameter->activeSkills = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
        for (int type = 1; type <= 6; ++type) CmdAssignActiveSkill::ExecuteStatic(hero.get(), type);

        bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Keyed(
            &log, "damage", [this](ICharacterInstance* source, ICharacterInstance* target, engine::Vector3, double) {
                Note("hit " + Name(target));
                if (target->CurrentHp() <= 0 && !target->IsDead())
                    CmdKillCharacter::ExecuteStatic(target, source, true);
            }));
        bus->SubscribeCharacterKilled(Events::CharacterKilled::Keyed(
            &log, "killed",
            [this](ICharacterInstance* target, ICharacterInstance*) { Note("killed " + Name(target)); }));
        bus->SubscribeCharacterSkillActivated(Events::CharacterSkillActivated::Keyed(
            &log, "activated", [this](ICharacterInstance*, SkillType t, float, SkillExecutionStats*) {
                Note("activated " + std::string(SkillTypeName(t)));
            }));
        bus->SubscribeCharacterSkillBuildupCompleted(Events::CharacterSkillBuildupCompleted::Keyed(
            &log, "buildup",
            [this](ICharacterInstance*, SkillType, SkillExecutionStats*) { Note("buildup completed"); }));
        bus->SubscribeCharacterSkillExecutionMidpoint(Events::CharacterSkillExecutionMidpoint::Keyed(
            &log, "midpoint", [this](ICharacterInstance*, SkillType, SkillExecutionStats*) { Note("midpoint"); }));
        bus->SubscribeCharacterSkillExecuted(Events::CharacterSkillExecuted::Keyed(
            &log, "executed", [this](ICharacterInstance*, SkillType, SkillExecutionStats* s) {
                Note("executed kills " + std::to_string(s->KillCount) + " around " + std::to_string(s->EnemiesAround));
            }));
        bus->SubscribeCharacterSkillStopped(Events::CharacterSkillStopped::Keyed(
            &log, "stopped", [this](ICharacterInstance*, SkillType) { Note("stopped"); }));
        bus->SubscribeCharacterMeleeAttackContact(Events::CharacterMeleeAttackContact::Keyed(
            &log, "contact", [this](ICharacterInstance*, engine::Vector3) { ++contacts; }));
    }

    Spawned Enemy(const std::string& name, engine::Vector3 at, double hp) {
        Spawned enemy = Spawn(at);
        enemy->SetCurrentHp(hp);
        names[enemy.get()] = name;
        return enemy;
    }
    std::string Name(const ICharacterInstance* c) const {
        auto it = names.find(c);
        return it == names.end() ? c->Id() : it->second;
    }
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(engine.Time().fixedStepCount)); }
    void Use(SkillType type) {
        log.clear();
        skills->activateSkill(hero.get(), type, -1, nullptr);
    }
    // Steps until the hero has no running skill (at most ten seconds).
    void RunToEnd() {
        for (int i = 0; i < 250 && hero->IsExecutingSkill(); ++i) engine.Step(kStep);
        EXPECT_FALSE(hero->IsExecutingSkill());
    }

    platform::Random::ScopedGlobal random{std::make_shared<platform::Random>(7)};
    SkillSystem* skills = engine::GameObject::Create("SkillSystem")->AddComponent<SkillSystem>();
    BuffSystem* buffs = engine::GameObject::Create("BuffSystem")->AddComponent<BuffSystem>();
    StatusAilmentSystem* ailments =
        engine::GameObject::Create("StatusAilmentSystem")->AddComponent<StatusAilmentSystem>();
    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    Spawned hero = Spawn({0, 0, 0}, true);
    std::map<const ICharacterInstance*, std::string> names;
    std::vector<std::string> log;
    int contacts = 0;
};

} // namespace

// Omnislash on three enemies: A nearest, then B, then C. The build-up takes 0.3 s (8 steps),
// one more step before the first slash, then one slash every 0.15 s (4 steps). The index moves
// on before each slash, so the first goes to B; B dies of it and leaves the list, and the next
// slash skips one of those left: A, C, A, C. The hero lands beside each target facing away.
TEST(SkillRoutines, OmnislashOnThreeEnemiesWithADeathInBetween) {
    SkillWorld world;
    auto a = world.Enemy("A", {2, 0, 0}, 1000);
    auto b = world.Enemy("B", {0, 0, 3}, 5);
    auto c = world.Enemy("C", {-4, 0, 0}, 1000);
    std::vector<engine::Vector3> awayFromTarget;
    world.bus->SubscribeCharacterSkillExecutionMidpoint(Events::CharacterSkillExecutionMidpoint::Keyed(
        &awayFromTarget, "facing",
        [&](ICharacterInstance* hero, SkillType, SkillExecutionStats*) { awayFromTarget.push_back(hero->Facing()); }));

    world.Use(SkillType::Omnislash);
    EXPECT_TRUE(world.hero->ExternallyControlled());
    world.RunToEnd();
    EXPECT_EQ(world.log, (std::vector<std::string>{
                             "activated Omnislash@0",
                             "buildup completed@8",
                             "hit B@9",
                             "killed B@9",
                             "midpoint@9",
                             "hit A@13",
                             "midpoint@13",
                             "hit C@17",
                             "midpoint@17",
                             "hit A@21",
                             "midpoint@21",
                             "hit C@25",
                             "midpoint@25",
                             "executed kills 1 around 3@30",
                         }));
    EXPECT_FALSE(world.hero->ExternallyControlled());
    EXPECT_EQ(world.hero->TargetCharacter(), c.get()) << "the last target stays the hero's";
    const engine::Vector3 heroAt = world.Position(world.hero.get());
    const engine::Vector3 cAt = world.Position(c.get());
    EXPECT_LT(engine::Vector3::Distance({heroAt.x, 0, heroAt.z}, {cAt.x, 0, cAt.z}), 2.5f);
    ASSERT_EQ(awayFromTarget.size(), 5u);
    EXPECT_GT(engine::Vector3::Dot(awayFromTarget.back(), heroAt - cAt), 0.0f);
    EXPECT_NEAR(world.skills->getSkillCooldownTimeRemaining(SkillType::Omnislash), 25.0f - 30 * 0.04f, 1e-4f);
}

// With all three surviving the slashes go B, C, A, B, C; a list whose enemies all die at once
// ends the routine without further slashes or waits.
TEST(SkillRoutines, OmnislashOrderWhileAllSurviveAndAListOfTheDead) {
    {
        SkillWorld world;
        world.Enemy("A", {2, 0, 0}, 1000);
        world.Enemy("B", {0, 0, 3}, 1000);
        world.Enemy("C", {-4, 0, 0}, 1000);
        world.Use(SkillType::Omnislash);
        world.RunToEnd();
        std::vector<std::string> hits;
        for (const std::string& line : world.log)
            if (line.rfind("hit ", 0) == 0) hits.push_back(line.substr(4, 1));
        EXPECT_EQ(hits, (std::vector<std::string>{"B", "C", "A", "B", "C"}));
    }
    {
        SkillWorld world;
        auto a = world.Enemy("A", {2, 0, 0}, 1000);
        auto b = world.Enemy("B", {0, 0, 3}, 1000);
        world.bus->SubscribeCharacterSkillExecutionMidpoint(Events::CharacterSkillExecutionMidpoint::Keyed(
            &a, "massacre", [&](ICharacterInstance*, SkillType, SkillExecutionStats*) {
                a->SetIsDead(true);
                b->SetIsDead(true);
            }));
        world.Use(SkillType::Omnislash);
        world.RunToEnd();
        EXPECT_EQ(world.log, (std::vector<std::string>{"activated Omnislash@0", "buildup completed@8", "hit B@9",
                                                       "midpoint@9", "executed kills 0 around 2@14"}));
    }
}

// A target destroyed by something else between two slashes (back in the pool) is not slashed
// again: with C gone after the first slash the rest go A, B, A, B.
TEST(SkillRoutines, OmnislashDropsATargetDestroyedBetweenSlashes) {
    SkillWorld world;
    world.Enemy("A", {2, 0, 0}, 1000);
    world.Enemy("B", {0, 0, 3}, 1000);
    auto c = world.Enemy("C", {-4, 0, 0}, 1000);
    bool destroyed = false;
    world.bus->SubscribeCharacterSkillExecutionMidpoint(Events::CharacterSkillExecutionMidpoint::Keyed(
        &destroyed, "elsewhere", [&](ICharacterInstance*, SkillType, SkillExecutionStats*) {
            if (std::exchange(destroyed, true)) return;
            CmdDestroyCharacter::ExecuteStatic(c.get());
        }));
    world.Use(SkillType::Omnislash);
    world.RunToEnd();
    std::vector<std::string> hits;
    for (const std::string& line : world.log)
        if (line.rfind("hit ", 0) == 0) hits.push_back(line.substr(4, 1));
    EXPECT_EQ(hits, (std::vector<std::string>{"B", "A", "B", "A", "B"}));
}

// Whirlwind: three spins in 1 s after its 0.2 s build-up; an enemy the probe always touches
// takes one hit per spin, one that leaves after the first spin takes one; a hit that kills
// counts, and the dead are not hit again.
TEST(SkillRoutines, WhirlwindHitsEachEnemyOncePerSpin) {
    SkillWorld world;
    auto close = world.Enemy("close", {0.4f, 0, 0.4f}, 1000);
    // 150 degrees clockwise of the start forward: the probe meets it early in the first spin and
    // next only halfway through the second.
    auto leaving = world.Enemy("leaving", {0.75f, 0, -1.3f}, 1000);
    auto frail = world.Enemy("frail", {-0.4f, 0, 0.4f}, 1);
    const engine::Vector3 facingBefore = world.hero->Facing();
    world.Use(SkillType::Whirlwind);
    for (int i = 0; i < 12; ++i) world.engine.Step(kStep);
    leaving->PhysicsBody()->Transform()->SetPosition({12, 0, 12});
    world.RunToEnd();

    int closeHits = 0, leavingHits = 0, frailHits = 0;
    for (const std::string& line : world.log) {
        closeHits += line.rfind("hit close", 0) == 0;
        leavingHits += line.rfind("hit leaving", 0) == 0;
        frailHits += line.rfind("hit frail", 0) == 0;
    }
    EXPECT_EQ(closeHits, 3);
    EXPECT_EQ(leavingHits, 1);
    EXPECT_EQ(frailHits, 1);
    EXPECT_EQ(world.contacts, 5);
    EXPECT_EQ(world.log.back().substr(0, world.log.back().find('@')), "executed kills 1 around 0");
    const engine::Vector3 facingAfter = world.hero->Facing().Normalized();
    EXPECT_NEAR(engine::Vector3::Dot(facingAfter, facingBefore.Normalized()), 1.0f, 1e-3f) << "three whole turns";
}

// HydroPump after its 0.4 s build-up: 2.4 s of water, one shot on the set-up frame and then one
// each 0.2 s (5 frames). In single precision 2.4 / 0.2 is 11.999999, so the damage is shared by
// 11; and 2.4 less sixty frames of 0.04 stays just above 0, so a thirteenth shot leaves.
TEST(SkillRoutines, HydroPumpStreamOfShots) {
    EXPECT_FLOAT_EQ(HydroPumpSkill::ShotCount(2.8f - 0.4f, 0.2f), 11.0f);
    EXPECT_FLOAT_EQ(HydroPumpSkill::ShotCount(2.8f, 0.2f), 14.0f);
    EXPECT_FLOAT_EQ(HydroPumpSkill::ShotCount(2.5f, 0.2f), 12.0f);
    EXPECT_FLOAT_EQ(HydroPumpSkill::ShotCount(0.1f, 0.2f), 1.0f) << "never a division by zero";

    SkillWorld world;
    world.hero->SetFacing({1, 0, 0});
    world.hero->SetVelocity({3, 0, 0});
    world.Use(SkillType::HydroPump);
    world.RunToEnd();
    const auto& shots = world.launcher->shots;
    ASSERT_EQ(shots.size(), 13u);
    const double d = 10 * 1.2;
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_NEAR(shots[i].damage, d / 11, 1e-9) << i;
        EXPECT_EQ(shots[i].id, ProjectileId::HydroPumpWater);
        EXPECT_EQ(shots[i].damageType, DamageType::Skill);
        EXPECT_EQ(shots[i].skill, world.hero->GetSkillInstance(SkillType::HydroPump));
        EXPECT_FLOAT_EQ(shots[i].spawnPoint.y, 0.1f);
        EXPECT_NEAR(shots[i].direction.x, 1.0f, 1e-5f);
        if (i > 0) {
            EXPECT_EQ(shots[i].frame - shots[i - 1].frame, 5) << i;
        }
    }
    EXPECT_EQ(world.hero->Velocity(), engine::Vector3::Zero());
}

// Skills reassigned while the water flows: the shots after it name the new skill instance, never
// the one let go.
TEST(SkillRoutines, HydroPumpShotsFollowAReassignedSkill) {
    SkillWorld world;
    world.Use(SkillType::HydroPump);
    for (int i = 0; i < 13; ++i) world.engine.Step(kStep);
    ASSERT_FALSE(world.launcher->shots.empty());
    const size_t before = world.launcher->shots.size();
    CmdAssignActiveSkill::ExecuteStatic(world.hero.get(), static_cast<int32_t>(SkillType::HydroPump));
    world.RunToEnd();
    const auto& shots = world.launcher->shots;
    ASSERT_GT(shots.size(), before);
    for (size_t i = before; i < shots.size(); ++i)
        EXPECT_EQ(shots[i].skill, world.hero->GetSkillInstance(SkillType::HydroPump)) << i;
}

// A stopped HydroPump sends nothing more.
TEST(SkillRoutines, AStoppedHydroPumpStopsShooting) {
    SkillWorld world;
    world.Use(SkillType::HydroPump);
    while (world.launcher->shots.size() < 3) world.engine.Step(kStep);
    CmdStopSkill::ExecuteStatic(world.hero.get(), SkillType::HydroPump);
    for (int i = 0; i < 100; ++i) world.engine.Step(kStep);
    EXPECT_EQ(world.launcher->shots.size(), 3u);
    EXPECT_EQ(world.log.back().substr(0, 7), "stopped");
}

// SlashShot: one shot along the facing with the whole skill damage and the instance, then the
// hero stands for 0.5 s (13 steps) and the use ends a step later.
TEST(SkillRoutines, SlashShotSendsOneShotAndStands) {
    SkillWorld world;
    world.hero->PhysicsBody()->Transform()->SetPosition({1, 0, 2});
    world.hero->SetFacing({0, 0, 2});
    world.Use(SkillType::SlashShot);
    world.RunToEnd();
    ASSERT_EQ(world.launcher->shots.size(), 1u);
    const auto& shot = world.launcher->shots[0];
    EXPECT_EQ(shot.spawnPoint, (engine::Vector3{1, 0.1f, 2}));
    EXPECT_EQ(shot.direction, (engine::Vector3{0, 0, 1}));
    EXPECT_EQ(shot.id, ProjectileId::SlashShot);
    EXPECT_NEAR(shot.damage, 10 * 1.1, 1e-9);
    EXPECT_EQ(shot.skill, world.hero->GetSkillInstance(SkillType::SlashShot));
    EXPECT_EQ(world.log, (std::vector<std::string>{"activated SlashShot@0", "buildup completed@8",
                                                   "executed kills 0 around 0@22"}));
}

// Whetstone twice within 5 s: two attack buffs at the skill's damage rate, each with its own end.
TEST(SkillRoutines, WhetstoneBuffsStack) {
    SkillWorld world;
    world.Use(SkillType::Whetstone);
    world.RunToEnd();
    EXPECT_EQ(world.log, (std::vector<std::string>{"activated Whetstone@0", "buildup completed@0", "midpoint@13",
                                                   "executed kills 0 around 0@22"}));
    EXPECT_NEAR(world.hero->GetAttack(), 10 * (1 + 1.15), 1e-4);
    world.Use(SkillType::Whetstone);
    world.RunToEnd();
    EXPECT_NEAR(world.buffs->GetRateFromActiveBuffs(world.hero.get(), BuffType::UpAttack), 1 + 2 * 1.15f, 1e-5f);
    // The first buff started at step 13 and runs 5 s (126 steps: 5 - 125 x 0.04 stays above 0 in
    // single precision); the second 22 steps later.
    while (world.engine.Time().fixedStepCount < 13 + 126) world.engine.Step(kStep);
    EXPECT_NEAR(world.buffs->GetRateFromActiveBuffs(world.hero.get(), BuffType::UpAttack), 1 + 1.15f, 1e-5f);
    for (int i = 0; i < 22; ++i) world.engine.Step(kStep);
    EXPECT_FALSE(world.buffs->HasBuff(world.hero.get(), BuffType::UpAttack));
}

// Huge shows its two marks for its 5 s and ends with them.
TEST(SkillRoutines, HugeMarksLastTheSkillsTime) {
    SkillWorld world;
    world.Use(SkillType::Huge);
    for (int i = 0; i < 14; ++i) world.engine.Step(kStep);
    EXPECT_TRUE(world.buffs->HasBuff(world.hero.get(), BuffType::HugeSkillUpAttack));
    EXPECT_TRUE(world.buffs->HasBuff(world.hero.get(), BuffType::HugeSkillUpDefence));
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(world.hero.get(), BuffType::HugeSkillUpAttack), 0.0f);
    world.RunToEnd();
    EXPECT_FALSE(world.buffs->HasBuff(world.hero.get(), BuffType::HugeSkillUpAttack));
    EXPECT_EQ(world.log.back(), "executed kills 0 around 0@140");
}

// A newer skill that takes external control stops the running one first; a stun stops whatever
// runs and hands control back.
TEST(SkillRoutines, ExternalControlHandOverAndAStunStopTheRunningSkill) {
    SkillWorld world;
    world.Enemy("A", {2, 0, 0}, 1000);
    world.Use(SkillType::Whirlwind);
    for (int i = 0; i < 8; ++i) world.engine.Step(kStep);
    world.skills->activateSkill(world.hero.get(), SkillType::Omnislash, -1, nullptr);
    EXPECT_EQ(world.log.back(), "activated Omnislash@8");
    EXPECT_EQ(world.log[world.log.size() - 2], "stopped@8");
    EXPECT_FALSE(world.hero->IsExecutingSkill(SkillType::Whirlwind));
    EXPECT_TRUE(world.hero->IsExecutingSkill(SkillType::Omnislash));

    world.ailments->StartStatusAilment(world.hero.get(), std::make_shared<StatusAilment>(StatusAilmentType::Stun),
                                       2.0f);
    EXPECT_EQ(world.log.back(), "stopped@8");
    EXPECT_FALSE(world.hero->IsExecutingSkill());
    EXPECT_FALSE(world.hero->ExternallyControlled());
    for (int i = 0; i < 60; ++i) world.engine.Step(kStep);
    EXPECT_EQ(world.log.back(), "stopped@8") << "nothing of either skill runs on";
}
