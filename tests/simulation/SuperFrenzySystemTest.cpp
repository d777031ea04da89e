#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "simulation/characters/BuffSystem.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/SuperFrenzySystem.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

// A run whose frenzy carries it from floor 1 to floor 40, entered at SUPER_FRENZY_START and
// then in ACTION.
struct FrenzyWorld : SimWorld {
    FrenzyWorld() {
        Binder::SetBuffSystem(buffs);
        Binder::SetSuperFrenzySystem(frenzy);
        hero = Spawn({0, 0, 0}, true);
        monster = Spawn({3, 0, 0});
        hero->SetCurrentHp(10);
        dungeon->SuperFrenzy() = {true, 1, 40};
        dungeon->SetFloor(1);
        player->setMinionsKilledSinceLastRoomCompletion(7);
        bus->GameplayStateChanged(GameplayState::START_CEREMONY_STEP2, GameplayState::SUPER_FRENZY_START);
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    }
    void KillsByHero(int n) {
        for (int i = 0; i < n; ++i) bus->CharacterKilled_Direct(monster.get(), hero.get());
    }
    BuffSystem* buffs = engine::GameObject::Create("BuffSystem")->AddComponent<BuffSystem>();
    SuperFrenzySystem* frenzy = engine::GameObject::Create("SuperFrenzySystem")->AddComponent<SuperFrenzySystem>();
    Spawned hero, monster;
};

} // namespace

// Each kill by the hero is 1/64 of the way: 16 kills reach floor 10 (10.75 truncated), 63 reach
// 39, the 64th reaches 40 and the frenzy ends at the next physics step in ACTION; kills by a
// monster do not count. The hero keeps the attack-speed buff and is healed at every step.
TEST(SuperFrenzy, KillsCarryTheFloorToTheTarget) {
    FrenzyWorld world;
    EXPECT_EQ(world.dungeon->Floor(), 1);
    EXPECT_EQ(world.player->getMinionsKilledSinceLastRoomCompletion(), 0);
    EXPECT_DOUBLE_EQ(world.hero->CurrentHp(), world.hero->CurrentHpMax());
    EXPECT_FLOAT_EQ(world.buffs->GetRateFromActiveBuffs(world.hero.get(), BuffType::UpAttackSpeed), 2.0f);

    world.KillsByHero(16);
    EXPECT_EQ(world.dungeon->Floor(), 10);
    world.bus->CharacterKilled_Direct(world.hero.get(), world.monster.get());
    EXPECT_EQ(world.dungeon->Floor(), 10);
    world.hero->SetIsDead(false);
    world.KillsByHero(47);
    EXPECT_EQ(world.dungeon->Floor(), 39);

    // The buff outlives its own second while the frenzy lasts.
    world.engine.StepFrames(40, kStep);
    EXPECT_TRUE(world.buffs->HasBuff(world.hero.get(), BuffType::UpAttackSpeed));
    world.KillsByHero(1);
    EXPECT_EQ(world.dungeon->Floor(), 40);
    EXPECT_TRUE(world.dungeon->SuperFrenzy().Active);
    world.engine.StepFrames(1, kStep);
    EXPECT_FALSE(world.dungeon->SuperFrenzy().Active);
    EXPECT_EQ(world.dungeon->SuperFrenzy().StartFloor, 0);
    EXPECT_EQ(world.dungeon->SuperFrenzy().TargetFloor, 0);
    EXPECT_EQ(world.dungeon->CurrentGameplayState(), GameplayState::SUPER_FRENZY_END);
    EXPECT_EQ(world.dungeon->Floor(), 40);
    EXPECT_FALSE(world.buffs->HasBuff(world.hero.get(), BuffType::UpAttackSpeed));
    EXPECT_EQ(world.dungeon->LoopCount(), world.dungeon->GetLoopCount(40));
}

// With few kills the frenzy ends after 30 s of ACTION, on the floor the last kill set; its
// clock stands still outside ACTION and at time scale 0.
TEST(SuperFrenzy, TheClockEndsItAfterThirtySecondsOfAction) {
    FrenzyWorld world;
    world.KillsByHero(3);
    EXPECT_EQ(world.dungeon->Floor(), 2);
    world.engine.StepFrames(700, kStep);
    world.dungeon->SetCurrentGameplayState(GameplayState::WAITING);
    world.engine.StepFrames(100, kStep);
    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    world.engine.SetTimeScale(0);
    world.engine.StepFrames(100, kStep);
    world.engine.SetTimeScale(1);
    EXPECT_TRUE(world.dungeon->SuperFrenzy().Active);
    EXPECT_NEAR(world.frenzy->BarProgress(), 700.0f / 750.0f, 1e-3f);
    world.engine.StepFrames(49, kStep);
    EXPECT_TRUE(world.dungeon->SuperFrenzy().Active);
    world.engine.StepFrames(2, kStep);
    EXPECT_FALSE(world.dungeon->SuperFrenzy().Active);
    EXPECT_EQ(world.dungeon->Floor(), 2);
}
