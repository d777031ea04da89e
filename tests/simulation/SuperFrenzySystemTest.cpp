#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "dungeon_view/Binder.h"
#include "engine/GameObject.h"
#include "simulation/characters/BuffSystem.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/SuperFrenzySystem.h"
#include "support/RecordingDungeonHud.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;
using test_support::RecordingDungeonHud;
using ::testing::ElementsAre;

namespace {

// A run whose frenzy carries it from floor 1 to floor 40, entered at SUPER_FRENZY_START and
// then in ACTION.
struct FrenzyWorld : SimWorld {
    FrenzyWorld() {
        PlayerView::Binder::SetDungeonHud(hud);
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
    ~FrenzyWorld() { PlayerView::Binder::ClearRun(); }
    void KillsByHero(int n) {
        for (int i = 0; i < n; ++i) bus->CharacterKilled_Direct(monster.get(), hero.get());
    }
    BuffSystem* buffs = engine::GameObject::Create("BuffSystem")->AddComponent<BuffSystem>();
    SuperFrenzySystem* frenzy = engine::GameObject::Create("SuperFrenzySystem")->AddComponent<SuperFrenzySystem>();
    Spawned hero, monster;
    std::shared_ptr<RecordingDungeonHud> hud = std::make_shared<RecordingDungeonHud>();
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

// The HUD shows only what the frenzy tells it: at the start both ribbons show the start floor and
// the frenzy ribbon starts over there; each kill sets both ribbons to the floor reached; each
// physics step in ACTION (and none outside it) sends the bar to 1 minus the share used up, over
// 0.4 s, linear; after the step that ends the frenzy the bar is left alone.
TEST(SuperFrenzy, TheHudFollowsEachStepOfTheFrenzy) {
    FrenzyWorld world;
    RecordingDungeonHud& hud = *world.hud;
    EXPECT_THAT(hud.calls, ElementsAre("ribbon 1", "frenzy ribbon 1", "frenzy ribbon 1 instant"));

    hud.calls.clear();
    world.KillsByHero(16);
    ASSERT_EQ(hud.calls.size(), 32u);
    EXPECT_EQ(hud.calls[0], "ribbon 1");
    EXPECT_EQ(hud.calls[30], "ribbon 10");
    EXPECT_EQ(hud.calls[31], "frenzy ribbon 10");
    world.bus->CharacterKilled_Direct(world.hero.get(), world.monster.get());
    EXPECT_EQ(hud.calls.size(), 32u); // a monster's kill moves nothing
    world.hero->SetIsDead(false);

    world.dungeon->SetCurrentGameplayState(GameplayState::WAITING);
    world.engine.StepFrames(5, kStep);
    EXPECT_TRUE(hud.bar.empty());
    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    world.engine.StepFrames(2, kStep);
    ASSERT_EQ(hud.bar.size(), 2u);
    EXPECT_FLOAT_EQ(hud.bar[1].target, 0.75f); // the kills are ahead of the clock
    EXPECT_FLOAT_EQ(hud.bar[1].duration, 0.4f);
    EXPECT_EQ(hud.bar[1].easing, Easing::Function::LINEAR);

    hud.calls.clear();
    world.KillsByHero(48);
    EXPECT_EQ(hud.WithoutBar().back(), "frenzy ribbon 40");
    world.engine.StepFrames(1, kStep);
    ASSERT_EQ(hud.bar.size(), 3u);
    EXPECT_FLOAT_EQ(hud.bar[2].target, 0.0f);
    EXPECT_FALSE(world.dungeon->SuperFrenzy().Active);
    world.engine.StepFrames(5, kStep);
    EXPECT_EQ(hud.bar.size(), 3u);
}

// Without a HUD (the headless run) the frenzy runs the same.
TEST(SuperFrenzy, RunsWithoutAHud) {
    FrenzyWorld world;
    PlayerView::Binder::ClearRun();
    world.KillsByHero(64);
    world.engine.StepFrames(1, kStep);
    EXPECT_FALSE(world.dungeon->SuperFrenzy().Active);
    EXPECT_EQ(world.dungeon->Floor(), 40);
    EXPECT_TRUE(world.hud->bar.empty());
}
