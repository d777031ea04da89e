#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/ConfigDungeonBoosts.h"
#include "app/config/Tags.h"
#include "dungeon_view/Binder.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/commands/combat/CmdHitDestructibles.h"
#include "gameplay/events/Events.h"
#include "platform/Random.h"
#include "simulation/spawning/DecoSpawningSystem.h"
#include "simulation/boosts/DungeonBoost.h"
#include "simulation/boosts/DungeonBoostSpawningSystem.h"
#include "simulation/SimulationTestSupport.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

constexpr const char* kBones = "Templates/Dungeon/DungeonDecos/Theme001/FloorDeco1B/FloorDeco1B_Bones";
constexpr const char* kCarpet = "Templates/Dungeon/DungeonDecos/Theme001/FloorDeco2B/FloorDeco2B_Carpet";
constexpr const char* kPillar = "Templates/Dungeon/DungeonDecos/Theme001/Pillar1B/Pillar1B_Stone";
constexpr const char* kCrate = "Templates/Dungeon/DungeonDecos/Theme001/Obstacle1B/Obstacle1B_Crate";
constexpr const char* kTorch = "Templates/Dungeon/DungeonDecos/Theme001/WallCorner1B/WallCorner1B_Torch";

// Three islands: the west one with four decorated markers of the box categories and a torch,
// the east one with two, the north one with a torch only.
std::string ThreeIslands() {
    auto deco = [](float x, float z, int category, const char* id) {
        return R"({"Position": {"x": )" + std::to_string(x) + R"(, "y": 0, "z": )" + std::to_string(z) +
               R"(}, "Category": )" + std::to_string(category) + R"(, "FixedDecoId": ")" + id + R"("})";
    };
    return R"({
      "Grounds": [{"Center": {"x": 20, "y": 0, "z": 20}, "Size": {"x": 80, "y": 80}}],
      "Spawnpoints": [{"Position": {"x": 2, "y": 0, "z": 0}}, {"Position": {"x": -2, "y": 0, "z": 0}},
                      {"Position": {"x": 40, "y": 0, "z": 2}}, {"Position": {"x": 0, "y": 0, "z": 40}}],
      "Islands": [{"Position": {"x": 0, "y": 0, "z": 0}}, {"Position": {"x": 40, "y": 0, "z": 0}},
                  {"Position": {"x": 0, "y": 0, "z": 40}}],
      "Decos": [)" +
           deco(-6, -6, 11, kBones) + "," + deco(6, -6, 12, kCarpet) + "," + deco(-6, 6, 20, kPillar) + "," +
           deco(6, 6, 22, kCrate) + "," + deco(0, -9, 41, kTorch) + "," + deco(34, -5, 11, kBones) + "," +
           deco(46, 5, 20, kPillar) + "," + deco(0, 46, 41, kTorch) + R"(],
      "NavigationGrid": {"Origin": {"x": -20, "y": 0, "z": -20}, "Width": 80, "Depth": 80, "NodeSize": 1}
    })";
}

struct BoxWorld : SimWorld {
    BoxWorld() {
        decos = engine::GameObject::Create("DecoSpawningSystem")->AddComponent<DecoSpawningSystem>();
        Binder::SetDecoSpawningSystem(decos);
        auto run = SimulationSystemFactory().CreateDungeonBoostPool(
            RunPoolSettings{App::Layers::DUNGEON_BOOSTS, 4, ObjectPoolExpansionMethod::DOUBLE, true});
        boxPool = run.pool;
        boxGeneric = run.generic;
        Binder::SetDungeonBoostPool(boxPool);
        BuildRoom(ThreeIslands());
        hero = Spawn({0, 0, 0}, true);
        bus->SubscribeDungeonBoostSpawned(Events::DungeonBoostSpawned::Bind<&BoxWorld::OnSpawned>(this));
        bus->SubscribeDungeonBoostActivated(Events::DungeonBoostActivated::Bind<&BoxWorld::OnActivated>(this));
        bus->SubscribeDungeonBoostPreDestroy(Events::DungeonBoostPreDestroy::Bind<&BoxWorld::OnPreDestroy>(this));
    }
    ~BoxWorld() {
        bus->UnsubscribeDungeonBoostSpawned(Events::DungeonBoostSpawned::Bind<&BoxWorld::OnSpawned>(this));
        bus->UnsubscribeDungeonBoostActivated(Events::DungeonBoostActivated::Bind<&BoxWorld::OnActivated>(this));
        bus->UnsubscribeDungeonBoostPreDestroy(Events::DungeonBoostPreDestroy::Bind<&BoxWorld::OnPreDestroy>(this));
        boxGeneric->forceReturnAll();
        boxPool->destroy();
    }
    void OnSpawned(IDungeonBoost* box) { spawned.push_back(box); }
    void OnActivated(IDungeonBoost* box, SkillType) { activated.push_back(box); }
    void OnPreDestroy(IDungeonBoost* box) { destroyed.push_back(box); }
    void Horde(size_t spawnpoint) {
        bus->CharacterHordeSpawned(&room->CharacterSpawnpoints().at(spawnpoint), false, false);
    }
    std::vector<DungeonBoost*>& Boxes() { return room->ActiveDungeonBoosts(); }

    DecoSpawningSystem* decos = nullptr;
    DungeonBoostSpawningSystem* boxes =
        engine::GameObject::Create("DungeonBoostSpawningSystem")->AddComponent<DungeonBoostSpawningSystem>();
    std::shared_ptr<IObjectPool<IDungeonBoost>> boxPool;
    std::shared_ptr<IGenericObjectPool> boxGeneric;
    Spawned hero;
    std::vector<IDungeonBoost*> spawned, activated, destroyed;
};

} // namespace

// The number of boxes an island gets grows from one on floor 1 to every decorated marker of the
// box categories from floor 20 on; the torch never gets one. Each box stands on the ground, armed
// and tagged, and is announced.
TEST(DungeonBoosts, BoxCountsGrowWithTheFloor) {
    struct Case {
        int floor;
        size_t west, east;
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {10, 1, 1}, {19, 3, 1}, {20, 4, 2}, {57, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        platform::Random::SeedGlobal(static_cast<uint64_t>(c.floor));
        BoxWorld world;
        world.dungeon->SetFloor(c.floor);
        world.Horde(0);
        EXPECT_EQ(world.Boxes().size(), c.west);
        EXPECT_EQ(world.spawned.size(), c.west);
        for (DungeonBoost* box : world.Boxes()) {
            EXPECT_FLOAT_EQ(box->Transform()->position().y, world.room->WorldGroundPosY());
            EXPECT_LT(engine::Vector3::Distance(box->Transform()->position(), {0, 0, 0}), 9.0f);
            EXPECT_TRUE(box->gameObject()->CompareTag(App::Tags::DUNGEON_BOOST));
            ASSERT_TRUE(box->SphereCollider());
            EXPECT_TRUE(box->SphereCollider()->enabled());
            EXPECT_FLOAT_EQ(box->SphereCollider()->radius(), App::ConfigDungeonBoosts::BOX_RADIUS);
            EXPECT_EQ(box->Properties().ActivationType, DungeonBoostActivationType::DestructibleHit);
            EXPECT_TRUE(box->Properties().DoDestroyOnActivation);
            EXPECT_EQ(box->Properties().NumActivationsMax, 1);
            EXPECT_TRUE(box->Properties().Type == DungeonBoostType::EmptyBox ||
                        box->Properties().Type == DungeonBoostType::ResourceBox);
            EXPECT_FALSE(box->Properties().ShopEntryId); // the resource-box table is empty
        }
        world.Horde(2);
        EXPECT_EQ(world.spawned.size(), c.west + c.east);
    }
    platform::Random::SetGlobal(nullptr);
}

// Two hordes at the same island: only the first brings boxes, and the second flags them; flagged
// boxes go once off screen (with no view, at once on the next frame); the end of the floor lets
// the same island have boxes again; an island without box decorations gets none.
TEST(DungeonBoosts, AnIslandGetsBoxesOnceInARowAndOldBoxesGoOffScreen) {
    BoxWorld world;
    world.dungeon->SetFloor(20);
    world.Horde(0);
    ASSERT_EQ(world.Boxes().size(), 4u);
    world.Horde(1); // the same island
    EXPECT_EQ(world.spawned.size(), 4u);
    for (DungeonBoost* box : world.Boxes()) EXPECT_TRUE(box->DestroyWhenOffscreen());

    // The view still shows the first box: it stays until it is off screen too.
    struct ShowingOne final : PlayerView::IRoomView {
        const IDungeonBoost* shown = nullptr;
        bool isDungeonBoostOnscreen(const IDungeonBoost& boost) const override { return &boost == shown; }
    };
    auto view = std::make_shared<ShowingOne>();
    DungeonBoost* shown = world.Boxes()[0];
    view->shown = shown;
    PlayerView::Binder::SetRoomView(view);
    world.engine.Step(kStep);
    ASSERT_EQ(world.Boxes().size(), 1u);
    EXPECT_EQ(world.destroyed.size(), 3u);
    // The run's end takes the view away with it.
    PlayerView::Binder::ClearRun();
    world.engine.Step(kStep);
    EXPECT_TRUE(world.Boxes().empty());
    EXPECT_FALSE(shown->gameObject()->activeSelf()); // back in its pool

    world.Horde(3); // the torch island
    EXPECT_EQ(world.spawned.size(), 4u);
    world.Horde(0);
    EXPECT_EQ(world.spawned.size(), 8u);
    world.Horde(0);
    EXPECT_EQ(world.spawned.size(), 8u);
    world.bus->GameplayEnded(world.dungeon.get());
    world.Horde(0);
    EXPECT_EQ(world.spawned.size(), 12u);
    EXPECT_EQ(world.Boxes().size(), 8u);
    // The room's clean-up sends every box back, last first.
    const std::vector<DungeonBoost*> before = world.Boxes();
    world.destroyed.clear();
    world.room->destroyAllDungeonBoosts();
    EXPECT_TRUE(world.Boxes().empty());
    ASSERT_EQ(world.destroyed.size(), 8u);
    EXPECT_EQ(world.destroyed.front(), before.back());
    EXPECT_EQ(world.destroyed.back(), before.front());
}

// The hero's hits open a box: two hits in one step open it once, and it goes; a monster's hit
// does nothing. A box that stays (a seasonal one) opens as often as it allows and no more, and
// goes when flagged and off screen.
TEST(DungeonBoosts, HitsOpenABoxUpToItsMaximum) {
    BoxWorld world;
    world.dungeon->SetFloor(1);
    world.Horde(0);
    ASSERT_EQ(world.Boxes().size(), 1u);
    DungeonBoost* box = world.Boxes()[0];
    const engine::Vector3 at = box->Transform()->position();
    auto monster = world.Spawn({30, 0, 30});
    CmdHitDestructibles::ExecuteStatic(monster.get(), at, 1.0f, SkillType::NONE);
    EXPECT_TRUE(world.activated.empty());
    CmdHitDestructibles::ExecuteStatic(world.hero.get(), at, 1.0f, SkillType::Whirlwind);
    CmdHitDestructibles::ExecuteStatic(world.hero.get(), at, 1.0f, SkillType::Whirlwind);
    EXPECT_EQ(world.activated.size(), 1u);
    EXPECT_EQ(world.destroyed.size(), 1u);
    EXPECT_TRUE(world.Boxes().empty());

    for (int maximum : {1, 2}) {
        SCOPED_TRACE(maximum);
        world.activated.clear();
        auto taken = world.boxPool->getObject();
        auto* lasting = dynamic_cast<DungeonBoost*>(taken.get());
        ASSERT_TRUE(lasting);
        EXPECT_EQ(lasting->NumActivations(), 0);
        lasting->gameObject()->SetActive(true);
        DungeonBoost::DungeonBoostProperties props;
        props.ActivationType = DungeonBoostActivationType::DestructibleHit;
        props.DoDestroyOnActivation = false;
        props.NumActivationsMax = maximum;
        props.Type = DungeonBoostType::EmptyBox;
        lasting->initialize({20, 0, 20}, props);
        for (int hit = 0; hit < 3; ++hit)
            CmdHitDestructibles::ExecuteStatic(world.hero.get(), {20, 0, 20}, 1.0f, SkillType::NONE);
        EXPECT_EQ(world.activated.size(), static_cast<size_t>(maximum));
        EXPECT_EQ(world.Boxes().size(), 1u);
        world.room->flagAllDungeonBoostsForOffscreenDestroy();
        world.engine.Step(kStep);
        EXPECT_TRUE(world.Boxes().empty());
    }
}
