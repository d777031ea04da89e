#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "platform/Random.h"
#include "platform/ScriptedRandom.h"
#include "simulation/spawning/DecoSpawningSystem.h"
#include "simulation/room/DungeonDeco.h"
#include "simulation/room/DungeonDecoTemplates.h"
#include "simulation/spawning/MarkerSpawnPointDeco.h"
#include "simulation/SimulationTestSupport.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

constexpr const char* kPillar = "Templates/Dungeon/DungeonDecos/Theme001/Pillar1B/Pillar1B_Stone";
constexpr const char* kTorch = "Templates/Dungeon/DungeonDecos/Theme001/WallCorner1B/WallCorner1B_Torch";

// Two islands on a long floor, 44.9 east and 45 west of the hero's start; a fixed pillar next to
// each, a random floor ornament by the east one and a marker without a category.
constexpr const char* kTwoIslands = R"({
  "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 120, "y": 20}}],
  "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": 0}}],
  "Islands": [{"Position": {"x": 44.9, "y": 0, "z": 0}}, {"Position": {"x": -45, "y": 0, "z": 0}}],
  "Decos": [
    {"Position": {"x": 42, "y": 0, "z": 3}, "Category": 20,
     "FixedDecoId": "Templates/Dungeon/DungeonDecos/Theme001/Pillar1B/Pillar1B_Stone"},
    {"Position": {"x": -42, "y": 0, "z": 3}, "Category": 20,
     "FixedDecoId": "Templates/Dungeon/DungeonDecos/Theme001/Pillar1B/Pillar1B_Stone"},
    {"Position": {"x": 40, "y": 0, "z": -3}, "Category": 11},
    {"Position": {"x": 38, "y": 0, "z": 0}, "Category": 0}
  ],
  "NavigationGrid": {"Origin": {"x": -60, "y": 0, "z": -10}, "Width": 120, "Depth": 20, "NodeSize": 1}
})";

struct DecoWorld : SimWorld {
    DecoWorld() {
        decos = engine::GameObject::Create("DecoSpawningSystem")->AddComponent<DecoSpawningSystem>();
        Binder::SetDecoSpawningSystem(decos);
    }
    MarkerSpawnPointDeco* Marker(size_t i) const { return room->DecoSpawnpoints().at(i); }
    static bool Shown(const MarkerSpawnPointDeco* m) {
        return m->ActiveDeco() && m->ActiveDeco()->gameObject()->activeSelf();
    }
    DecoSpawningSystem* decos = nullptr;
};

} // namespace

// The room load places the decorations before the graph is scanned: a fixed one where its
// marker stands, under "LayoutRoot", blocking the way when it is a pillar; a random marker that
// draws above one half stays empty but loaded; a marker without a category stays unloaded.
TEST(Decorations, TheRoomLoadPlacesThemBeforeTheGraphIsScanned) {
    DecoWorld world;
    platform::Random::ScopedGlobal scripted(
        std::make_shared<platform::ScriptedRandom>(platform::ScriptedRandom().Floats({0.75f}).Ints({0, 0, 0})));
    world.BuildRoom(kTwoIslands);

    MarkerSpawnPointDeco* east = world.Marker(0);
    ASSERT_NE(east->ActiveDeco(), nullptr);
    EXPECT_TRUE(east->Loaded);
    EXPECT_EQ(east->ActiveDeco()->DecoTemplateId, kPillar);
    EXPECT_EQ(east->ActiveDeco()->Tm()->parent(), world.room->LayoutRoot()->transform());
    EXPECT_EQ(east->ActiveDeco()->Tm()->position(), east->Tm()->position());
    EXPECT_TRUE(engine::Physics::CheckSphere({42, 1, 3}, 0.2f, App::Layers::ObstacleLayerMask));
    const engine::GridGraph& grid = world.room->NavigationGraph()->Graph();
    EXPECT_FALSE(grid.Walkable(grid.NodeAt({42, 0, 3})));
    EXPECT_TRUE(grid.Walkable(grid.NodeAt({42, 0, -3})));

    EXPECT_TRUE(world.Marker(2)->Loaded);
    EXPECT_EQ(world.Marker(2)->ActiveDeco(), nullptr);
    EXPECT_FALSE(world.Marker(3)->Loaded);

    // Loading again leaves loaded markers alone; unloading clears them all.
    world.decos->loadAllDecos(world.room.get());
    EXPECT_EQ(world.Marker(0)->ActiveDeco(), east->ActiveDeco());
    world.decos->unloadAllDecos(world.room.get());
    EXPECT_FALSE(world.Marker(0)->Loaded);
    EXPECT_EQ(world.Marker(0)->ActiveDeco(), nullptr);
}

// An island 44.9 from the hero is shown and one at 45 hidden at the floor start; during ACTION
// the visibility follows the hero.
TEST(Decorations, OnlyIslandsNearTheHeroAreShown) {
    DecoWorld world;
    world.BuildRoom(kTwoIslands);
    auto hero = world.Spawn({0, 0, 0}, true);
    world.bus->GameplayStarted(world.dungeon.get());
    EXPECT_TRUE(DecoWorld::Shown(world.Marker(0)));
    EXPECT_FALSE(DecoWorld::Shown(world.Marker(1)));
    EXPECT_TRUE(world.decos->IsIslandVisible(&world.room->IslandSpawnpoints()[0]));

    hero->PhysicsBody()->Transform()->SetPosition({-10, 0, 0});
    world.engine.StepFrames(1, kStep);
    EXPECT_TRUE(DecoWorld::Shown(world.Marker(0))) << "outside ACTION nothing changes";
    world.dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    world.engine.StepFrames(1, kStep);
    EXPECT_FALSE(DecoWorld::Shown(world.Marker(0)));
    EXPECT_TRUE(DecoWorld::Shown(world.Marker(1)));
}

// A step of 90 degrees turns by one of 0, 90, 180, 270 or 360; a negative step is refused.
TEST(Decorations, RandomRotationSteps) {
    SimWorld world;
    auto* deco = engine::GameObject::Create("Deco")->AddComponent<DungeonDeco>();
    deco->RandomRotationGranularity = 90;
    auto scripted = std::make_shared<platform::ScriptedRandom>();
    scripted->Ints({0, 1, 2, 3, 4});
    platform::Random::ScopedGlobal use(scripted);
    for (int k = 0; k <= 4; ++k) {
        deco->refreshRotation();
        const float angle = engine::Quaternion::Angle(deco->Tm()->localRotation(), engine::Quaternion::Identity());
        // Quaternion::Angle is the smallest angle between the two: 270 reads as 90, 360 as 0.
        EXPECT_NEAR(angle, k == 4 ? 0.0f : (k == 3 ? 90.0f : k * 90.0f), 1e-2f) << k;
    }
    for (const auto& call : scripted->IntCalls()) EXPECT_EQ(call, std::make_pair(0, 5));

    deco->RandomRotationGranularity = -15;
    LogCapture log;
    deco->refreshRotation();
    EXPECT_TRUE(log.Contains("Only positive rotation values supported: Deco"));
}

// A decoration lists the particle systems and renderers below it, hidden ones too, and reads
// them again on refresh; the torch's template carries a looping flame.
TEST(Decorations, ListTheirParticleSystemsAndRenderers) {
    SimWorld world;
    ASSERT_TRUE(DungeonDecoTemplates::Register(kTorch));
    engine::GameObject* torch = engine::Templates::Instantiate(kTorch, nullptr);
    ASSERT_NE(torch, nullptr);
    DungeonDeco* deco = torch->GetComponent<DungeonDeco>();
    ASSERT_EQ(deco->ParticleSystems.size(), 1u);
    ASSERT_EQ(deco->Renderers.size(), 1u);
    EXPECT_EQ(deco->Renderers[0].Get(), torch->GetComponent<engine::Renderer>());
    EXPECT_TRUE(deco->ParticleSystems[0]->loop());
    EXPECT_EQ(deco->ParticleSystems[0]->duration(), 2.0f);

    engine::GameObject* ember = engine::GameObject::Create("Ember");
    ember->transform()->SetParent(torch->transform(), false);
    ember->AddComponent<engine::ParticleSystem>();
    ember->AddComponent<engine::Renderer>();
    ember->SetActive(false);
    deco->refresh();
    EXPECT_EQ(deco->ParticleSystems.size(), 2u);
    EXPECT_EQ(deco->Renderers.size(), 2u);

    engine::GameObject::DestroyImmediate(ember);
    deco->refresh();
    EXPECT_EQ(deco->ParticleSystems.size(), 1u);
    EXPECT_EQ(deco->Renderers.size(), 1u);

    auto* plain = engine::GameObject::Create("Plain")->AddComponent<DungeonDeco>();
    EXPECT_TRUE(plain->ParticleSystems.empty());
    EXPECT_TRUE(plain->Renderers.empty());
}

// Every decoration file shipped reads into a template; a damaged one is logged and left out.
TEST(Decorations, TemplatesComeFromTheDecorationFiles) {
    SimWorld world;
    EXPECT_GE(DungeonDecoTemplates::RegisterAll(), 7);
    EXPECT_TRUE(engine::Templates::Has(kPillar));
    LogCapture log;
    EXPECT_FALSE(DungeonDecoTemplates::Register("Templates/Dungeon/DungeonDecos/Theme001/Pillar1B/Missing"));
    EXPECT_TRUE(log.Contains("Decoration template cannot be read"));
}
