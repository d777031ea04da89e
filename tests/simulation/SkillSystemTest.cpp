#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"
#include "gameplay/commands/skills/CmdResetAssignedSkill.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/skills/SkillInstance.h"
#include "simulation/skills/SkillSystem.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;
using EffectKind = EffectDefs::EffectType;
using Condition = EffectDefs::ConditionType;

namespace {

// The hero with every skill learnt at level 1 (sample cooldowns: Whirlwind 12.5 s, Whetstone
// 20 s, Omnislash 25 s) and the run's skill system.
struct CooldownWorld : SimWorld {
    CooldownWorld() {
        Binder::SetSkillSystem(skills);
        hero.parameter->activeSkills = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
        bus->SubscribeCharacterSkillCooldownEnded(
            Events::CharacterSkillCooldownEnded::Keyed(&ended, "e", [this](ICharacterInstance* c, SkillType t) {
                EXPECT_EQ(c, hero.get());
                ended.push_back(t);
            }));
        bus->SubscribeCharacterSkillActivated(Events::CharacterSkillActivated::Keyed(
            &ended, "a",
            [this](ICharacterInstance*, SkillType t, float, SkillExecutionStats*) { activated.push_back(t); }));
    }
    void Assign(SkillType type) { CmdAssignActiveSkill::ExecuteStatic(hero.get(), static_cast<int>(type)); }
    void Activated(ICharacterInstance* c, SkillType type) {
        SkillExecutionStats stats;
        bus->CharacterSkillActivated(c, type, 0, &stats);
    }
    float Remaining(SkillType type) const { return skills->getSkillCooldownTimeRemaining(type); }

    SkillSystem* skills = engine::GameObject::Create("SkillSystem")->AddComponent<SkillSystem>();
    Spawned hero = Spawn({0, 0, 0}, true);
    std::vector<SkillType> ended;
    std::vector<SkillType> activated;
};

} // namespace

// A use starts the cooldown: the row's time shortened by SKILL_COOL_TIME_SHORT, for the hero
// during super frenzy x 0.34, never under 1 s; a type the hero has no instance of takes 600 s.
TEST(SkillCooldowns, LengthOfACooldownStartedByAUse) {
    struct Case {
        double shortRate;
        bool superFrenzy;
        SkillType type;
        float expected;
    };
    const Case cases[] = {
        {0.0, false, SkillType::Whirlwind, 12.5f}, {0.2, false, SkillType::Whirlwind, 10.0f},
        {0.2, true, SkillType::Whirlwind, 3.4f},   {0.96, false, SkillType::Whirlwind, 1.0f},
        {0.0, false, SkillType::Huge, 600.0f},     {0.0, true, SkillType::Huge, 204.0f},
    };
    for (const Case& c : cases) {
        CooldownWorld world;
        world.hero.parameter->rates[{EffectKind::SKILL_COOL_TIME_SHORT, Condition::ALWAYS}] = c.shortRate;
        world.Assign(SkillType::Whirlwind);
        world.dungeon->SuperFrenzy().Active = c.superFrenzy;
        world.Activated(world.hero.get(), c.type);
        EXPECT_NEAR(world.Remaining(c.type), c.expected, 1e-4f) << c.shortRate << " " << c.superFrenzy;
        EXPECT_FLOAT_EQ(world.skills->getSkillCooldownNormalizedProgress(c.type), 0.0f);
    }
}

// An assigned skill starts on cooldown; a gameplay start ends every cooldown with one event per
// type; only ACTION steps at the running time scale count down; the end is announced once.
TEST(SkillCooldowns, AssignmentGameplayStartAndCountdown) {
    CooldownWorld world;
    world.Assign(SkillType::Whirlwind);
    world.Assign(SkillType::Whetstone);
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Whirlwind), 12.5f);
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Whetstone), 20.0f);
    world.bus->GameplayStarted(world.dungeon.get());
    EXPECT_EQ(world.ended, (std::vector<SkillType>{SkillType::Whirlwind, SkillType::Whetstone}));
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Whirlwind), 0.0f);
    EXPECT_FLOAT_EQ(world.skills->getSkillCooldownNormalizedProgress(SkillType::Whirlwind), 1.0f);

    world.ended.clear();
    world.hero.parameter->rates[{EffectKind::SKILL_COOL_TIME_SHORT, Condition::ALWAYS}] = 0.968; // 0.4 s, held to 1 s
    world.Activated(world.hero.get(), SkillType::Whirlwind);
    world.engine.StepFrames(30, kStep);
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Whirlwind), 1.0f) << "outside ACTION nothing counts down";
    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    world.engine.SetTimeScale(0);
    world.engine.StepFrames(30, kStep);
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Whirlwind), 1.0f);
    world.engine.SetTimeScale(1);
    world.engine.StepFrames(12, kStep);
    EXPECT_NEAR(world.skills->getSkillCooldownNormalizedProgress(SkillType::Whirlwind), 0.48f, 1e-4f);
    world.engine.StepFrames(13, kStep);
    EXPECT_EQ(world.ended, (std::vector<SkillType>{SkillType::Whirlwind}));
    world.engine.StepFrames(30, kStep);
    EXPECT_EQ(world.ended.size(), 1u);

    // An explicit end spares the excluded type and announces idle timers again.
    world.ended.clear();
    world.skills->endSkillCooldownTimers(SkillType::Whetstone);
    EXPECT_EQ(world.ended, (std::vector<SkillType>{SkillType::Whirlwind}));
}

// SKILL_COOL_TIME_COMPLETE 1 spares every use its cooldown, 0 never does; monsters get no timer.
TEST(SkillCooldowns, CompleteCooldownRollAndMonsters) {
    CooldownWorld world;
    world.Assign(SkillType::Whirlwind);
    world.bus->GameplayStarted(world.dungeon.get());
    world.hero.parameter->rates[{EffectKind::SKILL_COOL_TIME_COMPLETE, Condition::ALWAYS}] = 1.0;
    world.Activated(world.hero.get(), SkillType::Whirlwind);
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Whirlwind), 0.0f);
    world.hero.parameter->rates[{EffectKind::SKILL_COOL_TIME_COMPLETE, Condition::ALWAYS}] = 0.0;
    world.Activated(world.hero.get(), SkillType::Whirlwind);
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Whirlwind), 12.5f);

    auto monster = world.Spawn({3, 0, 0});
    CmdAssignActiveSkill::ExecuteStatic(monster.get(), static_cast<int>(SkillType::Whetstone));
    world.Activated(monster.get(), SkillType::Omnislash);
    EXPECT_FALSE(world.skills->HasCooldownTimer(SkillType::Whetstone));
    EXPECT_FALSE(world.skills->HasCooldownTimer(SkillType::Omnislash));
}

// Replacing an instance restarts its type from the new instance's full cooldown; taking every
// skill away removes every timer.
TEST(SkillCooldowns, ReplacementAndUnassignment) {
    CooldownWorld world;
    world.Assign(SkillType::Whirlwind);
    world.bus->GameplayStarted(world.dungeon.get());
    world.hero.parameter->rates[{EffectKind::SKILL_COOL_TIME_SHORT, Condition::ALWAYS}] = 0.2;
    world.Assign(SkillType::Whirlwind);
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Whirlwind), 10.0f);
    world.Assign(SkillType::Huge);
    Binder::CommandProcessor()->execute(std::make_shared<CmdResetAssignedSkill>(world.hero.get()), 0);
    EXPECT_FALSE(world.skills->HasCooldownTimer(SkillType::Whirlwind));
    EXPECT_FALSE(world.skills->HasCooldownTimer(SkillType::Huge));
}

// A use takes the build-up of the skill's configuration unless the caller gives one; Omnislash
// with nobody in reach leaves no trace: no event, no cooldown, nothing running.
TEST(SkillCooldowns, ActivationBuildupAndAFailedPrecheck) {
    CooldownWorld world;
    world.Assign(SkillType::Omnislash);
    world.Assign(SkillType::Whetstone);
    world.bus->GameplayStarted(world.dungeon.get());
    world.Spawn({12, 0, 0}); // beyond Omnislash's reach of 10

    world.skills->activateSkill(world.hero.get(), SkillType::Omnislash, -1, nullptr);
    EXPECT_TRUE(world.activated.empty());
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Omnislash), 0.0f);
    EXPECT_FALSE(world.hero->IsExecutingSkill(SkillType::Omnislash));
    EXPECT_FALSE(world.hero->ExternallyControlled());

    world.skills->activateSkill(world.hero.get(), SkillType::Whetstone, -1, nullptr);
    EXPECT_EQ(world.activated, (std::vector<SkillType>{SkillType::Whetstone}));
    EXPECT_TRUE(world.hero->IsExecutingSkill(SkillType::Whetstone));
    EXPECT_FLOAT_EQ(world.Remaining(SkillType::Whetstone), 20.0f);
    EXPECT_FLOAT_EQ(world.hero->GetSkillInstance(SkillType::Whetstone)->GetBuildupTime(), 0.0f);
    EXPECT_FLOAT_EQ(world.hero->GetSkillInstance(SkillType::Omnislash)->GetBuildupTime(), 0.3f);
}
