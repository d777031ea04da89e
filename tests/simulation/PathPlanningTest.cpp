#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/pathfinding/NavigationGraph.h"
#include "engine/pathfinding/PathRequester.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/commands/characters/CmdSpawnCharacter.h"
#include "simulation/room/DungeonObstacle.h"
#include "simulation/movement/PathPlanner.h"
#include "simulation/movement/PathfindingSystem.h"
#include "simulation/SimulationTestSupport.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

// A 30 x 30 floor around the origin with a 30 x 30 grid of unit nodes; the node (x, z) has its
// centre at (x - 14.5, z - 14.5). A wall along z = 5..6 leaves one gap, the node at (0.5, 5.5).
constexpr const char* kWalledRoom = R"({
  "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 30, "y": 30}}],
  "Obstacles": [
    {"Center": {"x": -7.5, "y": 1, "z": 5.5}, "Size": {"x": 15, "y": 2, "z": 1}},
    {"Center": {"x": 8, "y": 1, "z": 5.5}, "Size": {"x": 14, "y": 2, "z": 1}}
  ],
  "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": -10}}],
  "NavigationGrid": {"Origin": {"x": -15, "y": 0, "z": -15}, "Width": 30, "Depth": 30, "NodeSize": 1}
})";

constexpr const char* kOpenRoom = R"({
  "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 30, "y": 30}}],
  "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": -10}}],
  "NavigationGrid": {"Origin": {"x": -15, "y": 0, "z": -15}, "Width": 30, "Depth": 30, "NodeSize": 1}
})";

struct PathWorld : SimWorld {
    explicit PathWorld(const char* level = kWalledRoom) {
        BuildRoom(level);
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
        occupancy = engine::GameObject::Create("PathfindingSystem")->AddComponent<PathfindingSystem>();
    }
    // As the spawn command gives them: the hero crosses every occupancy tag, a monster only the
    // hero's.
    Spawned Character(engine::Vector3 at, bool hero = false) {
        Spawned s = Spawn(at, hero);
        s->PhysicsBody()->PathRequester()->SetTraversableTags(hero ? CmdSpawnCharacter::PLAYER_TRAVERSABLE_TAGS
                                                                   : CmdSpawnCharacter::ENEMY_TRAVERSABLE_TAGS);
        return s;
    }
    engine::GridGraph& Grid() { return room->NavigationGraph()->Graph(); }
    uint32_t TagAt(float x, float z) { return Grid().Tag(Grid().NodeAt({x, 0, z})); }
    // A path of the character's requester, answered on a later frame.
    engine::PathPtr RequestAndWait(const Spawned& who, engine::Vector3 from, engine::Vector3 to) {
        engine::PathPtr answer;
        who->PhysicsBody()->PathRequester()->StartPath(from, to, [&answer](const engine::PathPtr& p) { answer = p; });
        for (int i = 0; i < 3 && !answer; ++i) engine.StepFrames(1, kStep);
        return answer;
    }
    void Frames(int n) { engine.StepFrames(n, kStep); }

    PathfindingSystem* occupancy = nullptr;
};

bool Contains(const std::vector<engine::NodeIndex>& nodes, engine::NodeIndex n) {
    return std::find(nodes.begin(), nodes.end(), n) != nodes.end();
}

// What clearing every mark of the last step and marking afresh in list order leaves: the tag of
// each node and the list of the nodes marked. Others' tag writes go through Write so that the
// reference knows them.
class FreshMarks {
public:
    explicit FreshMarks(engine::GridGraph& grid) : m_grid(grid), m_tags(static_cast<size_t>(grid.NodeCount()), 0) {}

    void Write(engine::NodeIndex n, uint32_t tag) {
        m_grid.SetTag(n, tag);
        m_tags[static_cast<size_t>(n)] = tag;
    }

    void Step(const Room& room) {
        for (engine::NodeIndex n : m_list) m_tags[static_cast<size_t>(n)] = PathfindingSystem::TAG_FREE;
        m_list.clear();
        auto occupy = [&](engine::NodeIndex n, uint32_t tag) {
            if (m_tags[static_cast<size_t>(n)] != PathfindingSystem::TAG_FREE) return;
            m_tags[static_cast<size_t>(n)] = tag;
            m_list.push_back(n);
        };
        for (const auto& c : room.ActiveCharacters()) {
            if (c->IsDead()) continue;
            const auto* character = static_cast<CharacterInstance*>(c.get());
            const engine::NearestNode nearest =
                m_grid.GetNearest(character->PhysicsBody()->Transform()->position(), {});
            if (!nearest) continue;
            if (character->IsPlayerCharacter()) {
                occupy(nearest.node, PathfindingSystem::TAG_PLAYER);
                continue;
            }
            occupy(nearest.node, PathfindingSystem::TAG_ENEMY);
            m_grid.GetNeighbours(nearest.node, m_links);
            for (engine::NodeIndex m : m_links) occupy(m, PathfindingSystem::TAG_ENEMY);
        }
    }

    // The system's list and the whole grid match the reference.
    void Expect(const PathfindingSystem& occupancy, int step) const {
        ASSERT_EQ(occupancy.TemporarilyOccupiedNodes(), m_list) << "step " << step;
        for (engine::NodeIndex n = 0; n < m_grid.NodeCount(); ++n)
            ASSERT_EQ(m_grid.Tag(n), m_tags[static_cast<size_t>(n)]) << "step " << step << ", node " << n;
        for (uint32_t t : {0u, 5u, 7u, 29u, 30u})
            ASSERT_EQ(m_grid.TagNodeCount(t), std::count(m_tags.begin(), m_tags.end(), t)) << "step " << step;
    }

private:
    engine::GridGraph& m_grid;
    std::vector<uint32_t> m_tags;
    std::vector<engine::NodeIndex> m_list, m_links;
};

} // namespace

TEST(PathfindingOccupancy, MonstersTagTheirNodeAndNeighboursAndTheHeroItsNodeEachStep) {
    PathWorld world(kOpenRoom);
    auto first = world.Character({0.5f, 0, 0.5f});
    auto second = world.Character({1.5f, 0, 0.5f});
    auto hero = world.Character({2.5f, 0, 0.5f}, true);
    world.Frames(1);

    // The first monster's block covers the second's node and the hero's is taken by the second's
    // block before the hero, later in the list, comes to it: a node keeps its first tag.
    EXPECT_EQ(world.TagAt(0.5f, 0.5f), PathfindingSystem::TAG_ENEMY);
    EXPECT_EQ(world.TagAt(-0.5f, -0.5f), PathfindingSystem::TAG_ENEMY);
    EXPECT_EQ(world.TagAt(1.5f, 0.5f), PathfindingSystem::TAG_ENEMY);
    EXPECT_EQ(world.TagAt(2.5f, 1.5f), PathfindingSystem::TAG_ENEMY);
    EXPECT_EQ(world.TagAt(2.5f, 0.5f), PathfindingSystem::TAG_ENEMY);
    EXPECT_EQ(world.TagAt(3.5f, 0.5f), PathfindingSystem::TAG_FREE);
    EXPECT_EQ(world.occupancy->TemporarilyOccupiedNodes().size(), 12u);

    // Moved apart: last step's tags are gone, the hero's node now carries its own tag.
    second->PhysicsBody()->Transform()->SetPosition({10.5f, 0, 10.5f});
    hero->PhysicsBody()->Transform()->SetPosition({-8.5f, 0, -8.5f});
    world.Frames(1);
    EXPECT_EQ(world.TagAt(2.5f, 0.5f), PathfindingSystem::TAG_FREE);
    EXPECT_EQ(world.TagAt(1.5f, 0.5f), PathfindingSystem::TAG_ENEMY);
    EXPECT_EQ(world.TagAt(10.5f, 10.5f), PathfindingSystem::TAG_ENEMY);
    EXPECT_EQ(world.TagAt(-8.5f, -8.5f), PathfindingSystem::TAG_PLAYER);

    // The dead occupy nothing; outside ACTION the tags are left alone.
    first->SetIsDead(true);
    world.Frames(1);
    EXPECT_EQ(world.TagAt(0.5f, 0.5f), PathfindingSystem::TAG_FREE);
    EXPECT_EQ(world.TagAt(1.5f, 0.5f), PathfindingSystem::TAG_FREE);
    world.dungeon->SetCurrentGameplayState(GameplayState::WAITING);
    second->PhysicsBody()->Transform()->SetPosition({-5.5f, 0, 10.5f});
    world.Frames(1);
    EXPECT_EQ(world.TagAt(10.5f, 10.5f), PathfindingSystem::TAG_ENEMY);
    EXPECT_EQ(world.TagAt(-5.5f, 10.5f), PathfindingSystem::TAG_FREE);
}

// A step where nobody changed node and nothing else wrote the grid keeps last step's marks as
// they are; any other write to the grid, even one that looks harmless, has them made anew.
TEST(PathfindingOccupancy, MarksLeftStandingAreTheOnesAFreshStepWouldMake) {
    PathWorld world(kOpenRoom);
    world.Character({0.5f, 0, 0.5f});
    world.Character({4.5f, 0, 0.5f}, true);
    world.Frames(1);
    const std::vector<engine::NodeIndex> marked = world.occupancy->TemporarilyOccupiedNodes();
    ASSERT_EQ(marked.size(), 10u);
    world.Frames(3);
    EXPECT_EQ(world.occupancy->TemporarilyOccupiedNodes(), marked);

    const engine::NodeIndex own = world.Grid().NodeAt({0.5f, 0, 0.5f});
    world.Grid().SetTag(own, PathfindingSystem::TAG_FREE);
    world.Grid().SetWalkable(world.Grid().NodeAt({-5.5f, 0, -5.5f}), false);
    world.Frames(1);
    EXPECT_EQ(world.Grid().Tag(own), PathfindingSystem::TAG_ENEMY);
    EXPECT_EQ(world.TagAt(4.5f, 0.5f), PathfindingSystem::TAG_PLAYER);
    EXPECT_EQ(world.occupancy->TemporarilyOccupiedNodes(), marked);

    // A wall next to the monster drops that neighbour from its block.
    const engine::NodeIndex beside = world.Grid().NodeAt({1.5f, 0, 0.5f});
    world.Grid().SetWalkable(beside, false);
    world.Frames(1);
    EXPECT_EQ(world.Grid().Tag(beside), PathfindingSystem::TAG_FREE);
    EXPECT_FALSE(Contains(world.occupancy->TemporarilyOccupiedNodes(), beside));
}

// Only the tags that change are written each step; the grid must still end as clearing every
// mark and marking afresh in list order would leave it, through crowds, deaths, level tags and
// writes by others between the steps.
TEST(PathfindingOccupancy, EveryStepEndsAsAFreshClearAndMarkWouldLeaveTheGrid) {
    PathWorld world(kOpenRoom);
    engine::GridGraph& grid = world.Grid();
    FreshMarks fresh(grid);
    for (float x : {0.5f, 2.5f, 4.5f}) fresh.Write(grid.NodeAt({x, 0, 1.5f}), 5);
    std::mt19937 rng(2024);
    auto somewhere = [&rng] {
        std::uniform_real_distribution<float> at(-2.0f, 6.0f);
        return engine::Vector3{at(rng), 0, at(rng)};
    };
    std::vector<SimWorld::Spawned> crowd;
    for (int i = 0; i < 9; ++i) crowd.push_back(world.Character(somewhere(), i == 4));

    for (int step = 0; step < 200; ++step) {
        const unsigned roll = rng() % 16;
        if (roll < 6) crowd[rng() % crowd.size()]->PhysicsBody()->Transform()->SetPosition(somewhere());
        if (roll == 6) crowd[rng() % crowd.size()]->SetIsDead(step % 2 == 0);
        if (roll == 7 || roll == 8) fresh.Write(grid.NodeAt(somewhere()), roll == 7 ? PathfindingSystem::TAG_FREE : 7u);
        if (roll == 9) grid.SetWalkable(grid.NodeAt(somewhere()), step % 3 != 0);
        world.Frames(1);
        fresh.Step(*world.room);
        fresh.Expect(*world.occupancy, step);
    }
}

// Steps in which only a few characters move, by a node or two, and nobody else writes the grid:
// the ones that neither moved nor stand near a mover keep their marks, and the rest must still
// come out as marking afresh would leave them, nodes taken first by whoever comes first.
TEST(PathfindingOccupancy, CrowdsWhereAFewMoveAtATimeEndAsFreshMarksWould) {
    struct Case {
        const char* name;
        int monsters;
        float spread;   // the crowd stands within this many nodes of the origin
        int movers;     // at most this many characters move in a step
        int stride;     // by up to this many nodes along each axis
        bool heroMoves; // the hero (third in the room's list) among those who may move
        bool deaths;    // now and then one dies or comes back
    };
    const Case cases[] = {
        {"one monster at a time in a tight crowd", 12, 3.0f, 1, 1, false, false},
        {"a few at once, into each other's blocks", 16, 3.5f, 3, 1, true, false},
        {"more than are ever kept, all at once", 16, 4.0f, 7, 2, true, false},
        {"a spread crowd with far jumps", 10, 9.0f, 2, 6, true, false},
        {"movers while the crowd thins and grows", 14, 3.5f, 2, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PathWorld world(kOpenRoom);
        engine::GridGraph& grid = world.Grid();
        FreshMarks fresh(grid);
        fresh.Write(grid.NodeAt({1.5f, 0, 1.5f}), 5);
        std::mt19937 rng(77);
        std::uniform_real_distribution<float> spot(-c.spread, c.spread);
        std::vector<SimWorld::Spawned> crowd;
        for (int i = 0; i < c.monsters; ++i)
            crowd.push_back(world.Character({std::floor(spot(rng)) + 0.5f, 0, std::floor(spot(rng)) + 0.5f}, i == 2));
        world.Frames(1);
        fresh.Step(*world.room);
        fresh.Expect(*world.occupancy, 0);
        std::uniform_int_distribution<int> stride(-c.stride, c.stride);
        for (int step = 1; step < 150; ++step) {
            const int movers = static_cast<int>(rng() % static_cast<unsigned>(c.movers + 1));
            for (int k = 0; k < movers; ++k) {
                size_t who = rng() % crowd.size();
                if (who == 2 && !c.heroMoves) who = 0;
                engine::Transform* tm = crowd[who]->PhysicsBody()->Transform();
                const engine::Vector3 at = tm->position();
                tm->SetPosition({std::clamp(at.x + static_cast<float>(stride(rng)), -14.5f, 14.5f), 0,
                                 std::clamp(at.z + static_cast<float>(stride(rng)), -14.5f, 14.5f)});
            }
            if (c.deaths && rng() % 8 == 0) {
                auto& who = crowd[rng() % crowd.size()];
                who->SetIsDead(!who->IsDead());
            }
            world.Frames(1);
            fresh.Step(*world.room);
            fresh.Expect(*world.occupancy, step);
        }
    }
}

TEST(PathfindingOccupancy, NodesTaggedByTheLevelAreNeverTouched) {
    PathWorld world(kOpenRoom);
    const engine::NodeIndex marked = world.Grid().NodeAt({1.5f, 0, 0.5f});
    world.Grid().SetTag(marked, 5);
    world.Character({0.5f, 0, 0.5f});
    world.Frames(2);
    EXPECT_EQ(world.Grid().Tag(marked), 5u);
    EXPECT_FALSE(Contains(world.occupancy->TemporarilyOccupiedNodes(), marked));
}

TEST(PathfindingOccupancy, AMonsterRoutesAroundMonstersButThroughTheHeroWhoIgnoresAllOccupancy) {
    PathWorld world;
    const engine::Vector3 south{0.5f, 0, 0.5f}, north{0.5f, 0, 10.5f}, gap{0.5f, 0, 5.5f};
    auto walker = world.Character(south);
    auto hero = world.Character(gap, true);
    world.Frames(1);

    // The walker stands in its own tagged block: its start moves to the nearest node it may use.
    engine::PathPtr path = world.RequestAndWait(walker, south, north);
    ASSERT_TRUE(path);
    ASSERT_FALSE(path->Error()) << path->ErrorText();
    EXPECT_TRUE(path->StartSnapped());
    EXPECT_TRUE(Contains(path->Nodes(), world.Grid().NodeAt(gap)));

    // A monster in the gap closes it to monsters; the hero still passes.
    auto blocker = world.Character({0.5f, 0, 4.5f});
    hero->PhysicsBody()->Transform()->SetPosition({-10.5f, 0, -10.5f});
    world.Frames(1);
    EXPECT_EQ(world.TagAt(gap.x, gap.z), PathfindingSystem::TAG_ENEMY);
    path = world.RequestAndWait(walker, south, north);
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->Error());
    EXPECT_TRUE(path->VectorPath().empty());
    path = world.RequestAndWait(hero, {-10.5f, 0, -10.5f}, north);
    ASSERT_TRUE(path);
    EXPECT_FALSE(path->Error());
    EXPECT_TRUE(Contains(path->Nodes(), world.Grid().NodeAt(gap)));
}

TEST(PathfindingOccupancy, AMonsterStandingThereDuringAScanDoesNotCloseItsNode) {
    PathWorld world;
    const engine::Vector3 gap{0.5f, 0, 5.5f};
    world.Character(gap);
    world.room->scanNavigationGraph();
    world.room->NavigationGraph()->UpdateGraph({{-1, 0, 4}, {2, 2, 7}});
    EXPECT_TRUE(world.Grid().Walkable(world.Grid().NodeAt(gap)));
    EXPECT_FALSE(world.Grid().Walkable(world.Grid().NodeAt({-0.5f, 0, 5.5f})));
}

TEST(PathPlannerRhythm, TheHeroReplansOftenMonstersAboutEveryOneAndAHalfSecondsAndNothingWithoutAGoal) {
    PathWorld world(kOpenRoom);
    auto hero = world.Character({0.5f, 0, 0.5f}, true);
    auto monster = world.Character({5.5f, 0, 0.5f});
    PathPlanner* heroPlanner = hero->PhysicsBody()->PathPlanner();
    PathPlanner* monsterPlanner = monster->PhysicsBody()->PathPlanner();
    ASSERT_TRUE(heroPlanner && monsterPlanner);
    EXPECT_EQ(heroPlanner->PhysicsBody(), hero->PhysicsBody());

    // No target and no manual point: no request and no due time, checked again every step.
    world.Frames(3);
    EXPECT_EQ(heroPlanner->NextRepath(), 0.0);
    EXPECT_FALSE(heroPlanner->ActivePath());

    hero->SetTargetCharacter(monster.get());
    monster->SetTargetCharacter(hero.get());
    world.Frames(1);
    const double now = engine::Time::fixedTime();
    EXPECT_GE(heroPlanner->NextRepath() - now, 0.1 - 0.04 - 1e-6);
    EXPECT_LE(heroPlanner->NextRepath() - now, 0.3);
    EXPECT_GE(monsterPlanner->NextRepath() - now, 1.25 - 0.04 - 1e-6);
    EXPECT_LE(monsterPlanner->NextRepath() - now, 1.5);
    world.Frames(2);
    ASSERT_TRUE(heroPlanner->ActivePath());
    ASSERT_TRUE(heroPlanner->ActiveVectorPath());
    EXPECT_FALSE(heroPlanner->ActiveVectorPath()->empty());
    ASSERT_TRUE(monsterPlanner->ActivePath());

    // A disabled planner lets its path go.
    heroPlanner->SetEnabled(false);
    EXPECT_FALSE(heroPlanner->ActivePath());
    EXPECT_EQ(heroPlanner->ActiveVectorPath(), nullptr);
    EXPECT_EQ(heroPlanner->ActiveWaypoint(), 0);
}

TEST(PathPlannerCatchUp, APathThatArrivesLateSkipsTheWaypointsPassedMeanwhileButNeverTheLast) {
    struct Case {
        engine::Vector3 goal;
        float moved;
        float expectedWaypointX;
    };
    // The smoothed straight path has a waypoint every 0.5 from x = 0.5. After 2 units the probes
    // at 0.5, 1.22 and 1.94 pass every waypoint nearer than 1.2 to one of them: up to x = 3.0.
    for (const Case& c :
         {Case{{10.5f, 0, 0.5f}, 2.0f, 3.5f}, Case{{10.5f, 0, 0.5f}, 0.0f, 2.0f}, Case{{1.5f, 0, 0.5f}, 2.0f, 1.5f}}) {
        PathWorld world(kOpenRoom);
        world.occupancy->SetEnabled(false);
        auto monster = world.Character({0.5f, 0, 0.5f});
        PathPlanner* planner = monster->PhysicsBody()->PathPlanner();
        planner->recalculatePath(c.goal);
        monster->PhysicsBody()->Transform()->SetPosition({0.5f + c.moved, 0, 0.5f});
        world.Frames(2);
        ASSERT_TRUE(planner->ActivePath()) << c.goal.x << " " << c.moved;
        const auto& points = *planner->ActiveVectorPath();
        ASSERT_LT(planner->ActiveWaypoint(), static_cast<int>(points.size()));
        EXPECT_FLOAT_EQ(points[planner->ActiveWaypoint()].x, c.expectedWaypointX) << c.goal.x << " " << c.moved;
    }
}

TEST(PathPlannerFailure, AnUnreachableGoalFailsThePathAndDropsTheOldOne) {
    // The goal's node is walkable but walled in on all sides.
    PathWorld world(R"({
      "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 30, "y": 30}}],
      "Obstacles": [
        {"Center": {"x": 10.5, "y": 1, "z": 8.5}, "Size": {"x": 5, "y": 2, "z": 1}},
        {"Center": {"x": 10.5, "y": 1, "z": 12.5}, "Size": {"x": 5, "y": 2, "z": 1}},
        {"Center": {"x": 8.5, "y": 1, "z": 10.5}, "Size": {"x": 1, "y": 2, "z": 3}},
        {"Center": {"x": 12.5, "y": 1, "z": 10.5}, "Size": {"x": 1, "y": 2, "z": 3}}
      ],
      "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": -10}}],
      "NavigationGrid": {"Origin": {"x": -15, "y": 0, "z": -15}, "Width": 30, "Depth": 30, "NodeSize": 1}
    })");
    auto monster = world.Character({0.5f, 0, 0.5f});
    PathPlanner* planner = monster->PhysicsBody()->PathPlanner();
    planner->recalculatePath({-5.5f, 0, 0.5f});
    world.Frames(2);
    ASSERT_TRUE(planner->ActivePath());
    planner->recalculatePath({10.5f, 0, 10.5f});
    world.Frames(2);
    EXPECT_FALSE(planner->ActivePath());
    EXPECT_EQ(planner->ActiveVectorPath(), nullptr);
    EXPECT_EQ(planner->ActiveWaypoint(), 0);
}

namespace {

struct ObstacleWorld : PathWorld {
    ObstacleWorld() : PathWorld(kOpenRoom) {
        engine::GameObject* go = engine::GameObject::Create("MovingCrate");
        go->SetLayer(App::Layers::OBSTACLES);
        box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({1, 2, 1});
        go->transform()->SetPosition({3.5f, 1, 0.5f});
        room->scanNavigationGraph();
        obstacle = go->AddComponent<DungeonObstacle>();
    }
    // Runs frames until the obstacle has made one more check.
    void NextCheck() {
        const double due = obstacle->NextRefresh();
        for (int i = 0; i < 400 && obstacle->NextRefresh() == due; ++i) Frames(1);
        ASSERT_NE(obstacle->NextRefresh(), due);
    }
    bool WalkableAt(float x) { return Grid().Walkable(Grid().NodeAt({x, 0, 0.5f})); }
    void MoveTo(float x) { box->transform()->SetPosition({x, 1, 0.5f}); }

    engine::BoxCollider* box = nullptr;
    DungeonObstacle* obstacle = nullptr;
};

} // namespace

TEST(DungeonObstacleUpdates, SmallMovesWaitAndLargerOnesUpdateTheGraphWhereTheColliderWasAndIs) {
    ObstacleWorld world;
    EXPECT_EQ(world.box->gameObject()->layer(), App::Layers::OBSTACLES);
    EXPECT_FALSE(world.WalkableAt(3.5f));
    world.NextCheck(); // the first check only schedules the next, within 1.5 s
    EXPECT_LE(world.obstacle->NextRefresh() - engine::Time::time(), 1.5);
    world.NextCheck(); // the bounds start at zero, so this one sends them
    const double interval = world.obstacle->NextRefresh() - engine::Time::time();
    EXPECT_GE(interval, 3.75 - 0.04);
    EXPECT_LE(interval, 6.25);
    EXPECT_FLOAT_EQ(world.obstacle->PrevBounds().min.x, 3.0f);
    EXPECT_FALSE(world.WalkableAt(3.5f));

    world.MoveTo(4.0f);
    world.NextCheck();
    EXPECT_TRUE(world.WalkableAt(4.5f)) << "a move of 0.5 leaves the graph alone";
    EXPECT_FLOAT_EQ(world.obstacle->PrevBounds().min.x, 3.0f);

    world.MoveTo(5.0f);
    world.NextCheck();
    EXPECT_TRUE(world.WalkableAt(3.5f));
    EXPECT_FALSE(world.WalkableAt(4.5f));
    EXPECT_FALSE(world.WalkableAt(5.5f));
    EXPECT_FLOAT_EQ(world.obstacle->PrevBounds().min.x, 4.5f);
}

TEST(DungeonObstacleUpdates, AFarJumpUpdatesTheOldAndTheNewRegionApart) {
    ObstacleWorld world;
    world.NextCheck();
    world.NextCheck();
    // A wall the graph has not seen yet, between the crate's old and new places.
    engine::GameObject* wall = engine::GameObject::Create("UnseenWall");
    wall->SetLayer(App::Layers::OBSTACLES);
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 1});
    wall->transform()->SetPosition({7.5f, 1, 0.5f});
    world.MoveTo(12.5f);
    world.NextCheck();
    EXPECT_TRUE(world.WalkableAt(3.5f));
    EXPECT_FALSE(world.WalkableAt(12.5f));
    EXPECT_TRUE(world.WalkableAt(7.5f)) << "one region spanning both would have re-read the wall's node";
}

TEST(DungeonObstacleUpdates, WithoutAColliderItSwitchesItselfOff) {
    PathWorld world(kOpenRoom);
    auto* obstacle = engine::GameObject::Create("Nothing")->AddComponent<DungeonObstacle>();
    world.Frames(1);
    EXPECT_FALSE(obstacle->enabled());
}
