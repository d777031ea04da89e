#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "simulation/SimulationTestSupport.h"
#include "simulation/movement/TeleportSystem.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

constexpr const char* kLongRoom = R"({
  "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 60, "y": 10}}],
  "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": 0}}],
  "NavigationGrid": {"Origin": {"x": -30, "y": 0, "z": -5}, "Width": 60, "Depth": 10, "NodeSize": 1}
})";

struct TeleportWorld : SimWorld {
    TeleportWorld() {
        BuildRoom(kLongRoom);
        Binder::SetTeleportSystem(teleports);
        hero = Spawn({0, 0, 0}, true);
        hero.parameter->rates[{EffectDefs::EffectType::TELEPORT, EffectDefs::ConditionType::ALWAYS}] = 1;
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    }
    void Horde(float x, bool boss = false, bool rare = false) {
        spawnpoint.WorldPt = {x, 0, 0};
        bus->CharacterHordeSpawned(&spawnpoint, boss, rare);
    }
    TeleportSystem* teleports = engine::GameObject::Create("TeleportSystem")->AddComponent<TeleportSystem>();
    Spawned hero;
    IRoom::Spawnpoint spawnpoint;
};

} // namespace

// A horde 12 away queues a jump for a hero with the effect; 11.9 away, a boss or rare horde, a
// hero without the effect or a frenzy queue nothing.
TEST(Teleports, HordesFarAwayQueueAJump) {
    TeleportWorld world;
    world.Horde(11.9f);
    world.Horde(20, true);
    world.Horde(20, false, true);
    world.dungeon->SuperFrenzy().Active = true;
    world.Horde(20);
    world.dungeon->SuperFrenzy().Active = false;
    EXPECT_EQ(world.teleports->QueuedCount(), 0u);
    world.Horde(12);
    EXPECT_EQ(world.teleports->QueuedCount(), 1u);
    world.hero.parameter->rates.clear();
    world.Horde(20);
    EXPECT_EQ(world.teleports->QueuedCount(), 1u);
}

// A pair the hero can no longer take (it is near the point now) holds the queue until the
// next floor starts: stated behaviour, kept.
TEST(Teleports, APairTheHeroCameNearHoldsTheQueueUntilTheNextFloor) {
    TeleportWorld world;
    world.Horde(15);
    world.Horde(-20);
    world.hero->PhysicsBody()->Transform()->SetPosition({10, 0, 0});
    world.engine.StepFrames(5, kStep);
    EXPECT_EQ(world.teleports->QueuedCount(), 2u);
    EXPECT_FALSE(world.hero->IsTeleporting());
    world.bus->GameplayStarted(world.dungeon.get());
    EXPECT_EQ(world.teleports->QueuedCount(), 0u);

    // A free hero far from the point jumps on the next physics step.
    world.Horde(-20);
    world.engine.StepFrames(1, kStep);
    EXPECT_EQ(world.teleports->QueuedCount(), 0u);
    EXPECT_TRUE(world.hero->IsTeleporting());
}
