#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/Ray.h"
#include "engine/physics/SphereCollider.h"
#include "simulation/spawning/MarkerSpawnPointDeco.h"
#include "simulation/SimulationTestSupport.h"
#include "support/LogCapture.h"

using namespace GameLogic;
using sim_test::SimWorld;

namespace {

// A 40 x 40 floor with one wall east of the origin and four spawn points.
constexpr const char* kOpenRoom = R"({
  "Grounds": [{"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 40, "y": 40}}],
  "Obstacles": [{"Center": {"x": 6, "y": 1.5, "z": 0}, "Size": {"x": 1, "y": 3, "z": 4}}],
  "Spawnpoints": [
    {"Position": {"x": 0, "y": 0, "z": -10}}, {"Position": {"x": 10, "y": 0, "z": 0}},
    {"Position": {"x": 0, "y": 0, "z": 10}}, {"Position": {"x": -10, "y": 0, "z": 0}}
  ],
  "NavigationGrid": {"Origin": {"x": -20, "y": 0, "z": -20}, "Width": 40, "Depth": 40, "NodeSize": 1}
})";

struct QueryWorld : SimWorld {
    QueryWorld() { BuildRoom(kOpenRoom); }
};

bool Holds(const Room::CharacterList& list, const CharacterInstance* c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

} // namespace

// The radius queries pick by liveness and ground-plane distance, not by side: a monster as the
// reference receives the other monsters and the hero; never itself or the dead.
TEST(RoomQueries, RadiusQueriesMeasureOnTheGroundPlaneAndIgnoreSides) {
    QueryWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto reference = world.Spawn({1, 0, 0});
    auto near = world.Spawn({1, 3, 1});     // 3 above, 1 to the side of the reference
    auto edge = world.Spawn({4.29f, 0, 0}); // 3.29 away: within 3 + its radius 0.3
    auto far = world.Spawn({4.4f, 0, 0});
    auto dead = world.Spawn({1, 0, -1});
    dead->SetIsDead(true);

    Room::CharacterList found;
    world.room->getEnemyCharactersWithinRadius(world.Position(reference.get()), 3.0f, reference.get(), found);
    EXPECT_TRUE(Holds(found, hero.get()));
    EXPECT_TRUE(Holds(found, near.get()));
    EXPECT_TRUE(Holds(found, edge.get()));
    EXPECT_FALSE(Holds(found, far.get()));
    EXPECT_FALSE(Holds(found, dead.get()));
    EXPECT_FALSE(Holds(found, reference.get()));

    Room::CharacterList players;
    world.room->getMatchingEnemyCharactersWithinRadius(
        world.Position(reference.get()), 3.0f, reference.get(), players,
        [](const CharacterInstance& c) { return c.IsPlayerCharacter(); });
    EXPECT_EQ(players, (Room::CharacterList{hero.get()}));

    Room::CharacterList sorted{far.get()}; // what the list held before is sorted with the rest
    world.room->getEnemyCharactersWithinRadiusSortedByDistance(world.Position(reference.get()), 3.0f, reference.get(),
                                                               sorted);
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted.front(), hero.get()); // 1 away in 3D; the one above is about 3.2 away
    EXPECT_EQ(sorted.back(), far.get());
}

TEST(RoomQueries, ClosestQueriesMeasureIn3DLessTheRadius) {
    QueryWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto monster = world.Spawn({16, 0, 0});
    auto bigAndFar = world.Spawn({-3, 0, 0}, false, 1.5f);
    auto small = world.Spawn({0, 0, 2});
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), false), bigAndFar.get()); // 3 - 1.5 < 2 - 0.3
    bigAndFar->SetIsDead(true);
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), false), small.get());
    EXPECT_EQ(world.room->getClosestEnemyCharacter(nullptr, false), nullptr);

    // The player search reaches less than 15 (less the hero's radius 0.3).
    struct Case {
        float distance;
        bool found;
    };
    for (const Case& c : {Case{16, false}, Case{15.2f, true}, Case{15.3f, false}, Case{5, true}}) {
        monster->PhysicsBody()->Transform()->SetPosition({0, 0, -c.distance});
        EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(monster.get(), false) == hero.get(), c.found)
            << c.distance;
    }
    // Of two heroes the nearer; a dead one is passed over.
    auto second = world.Spawn({0, 0, -3}, true);
    EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(monster.get(), false), second.get());
    second->SetIsDead(true);
    EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(monster.get(), false), hero.get());
    hero->SetIsDead(true);
    EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(monster.get(), false), nullptr);
}

// The commands change the character list directly; every query answers from the list as it is
// now, whatever slots were removed, refilled or replaced since the last one.
TEST(RoomQueries, QueriesFollowTheListAsTheCommandsChangeIt) {
    QueryWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto near = world.Spawn({2, 0, 0});
    auto far = world.Spawn({0, 0, 6});
    auto& list = world.room->ActiveCharacters();
    ASSERT_EQ(world.room->getClosestEnemyCharacter(hero.get(), false), near.get());
    ASSERT_EQ(world.room->getClosestMatchingPlayerCharacter(near.get(), false), hero.get());

    const auto nearHeld = list[1], heroHeld = list[0];
    list.erase(list.begin() + 1);
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), false), far.get()) << "removed";
    list.push_back(nearHeld);
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), false), near.get()) << "added again";
    list[0] = list[1]; // the hero's slot now holds the far monster
    EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(near.get(), false), nullptr) << "hero replaced";
    list.clear();
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), false), nullptr) << "emptied";
    list = {nearHeld, heroHeld};
    EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(near.get(), false), hero.get()) << "refilled";

    // Replaced and put back between two player searches, with another query walking the list
    // while the other character was there.
    list[1] = far.character;
    EXPECT_EQ(world.room->getClosestEnemyCharacter(near.get(), false), far.get()) << "hero's slot lent";
    list[1] = heroHeld;
    EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(near.get(), false), hero.get()) << "hero's slot given back";

    // A player flag changed in a slot that stays as it is.
    list.push_back(far.character);
    far->SetIsPlayerCharacter(true);
    EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(near.get(), false), hero.get()) << "second player, farther";
    hero->SetIsPlayerCharacter(false);
    EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(near.get(), false), far.get()) << "hero made a monster";
    far->SetIsPlayerCharacter(false);
    EXPECT_EQ(world.room->getClosestMatchingPlayerCharacter(near.get(), false), nullptr) << "no player left";
}

TEST(RoomQueries, LineOfSightIsBlockedByObstacles) {
    QueryWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto behindWall = world.Spawn({10, 0, 0});
    auto inTheOpen = world.Spawn({0, 0, 9});
    EXPECT_FALSE(world.room->lineOfSightCharacterToCharacter(hero.get(), behindWall.get()));
    EXPECT_TRUE(world.room->lineOfSightCharacterToCharacter(hero.get(), inTheOpen.get()));
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), true), inTheOpen.get());
    behindWall->PhysicsBody()->Transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), true), behindWall.get());
}

// In sight, the nearest is taken and the earlier of two as near; nearer ones behind a wall are
// passed over, and with nobody in sight there is none.
TEST(RoomQueries, ClosestInSightPassesOverNearerOnesBehindWalls) {
    QueryWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    auto behindNear = world.Spawn({7.5f, 0, 0});
    auto openFirst = world.Spawn({0, 0, 9});
    auto openSecond = world.Spawn({0, 0, -9});
    auto behindFar = world.Spawn({12, 0, 1});
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), false), behindNear.get());
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), true), openFirst.get());
    openFirst->SetIsDead(true);
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), true), openSecond.get());
    openSecond->SetIsDead(true);
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), true), nullptr) << "only ones behind the wall";
    behindFar->PhysicsBody()->Transform()->SetPosition({0, 0, 12});
    EXPECT_EQ(world.room->getClosestEnemyCharacter(hero.get(), true), behindFar.get());
}

// The attack distance runs from the attacker's position to the target's with the target's
// height set to 0: on ground at height 0 it is the planar distance, and an attacker above the
// ground has its own height counted.
TEST(RoomQueries, AttackDistanceKeepsTheAttackersHeight) {
    struct Case {
        const char* name;
        engine::Vector3 attacker, target;
        bool within;
    };
    // Range 1.5 plus the target's radius 0.3.
    const Case cases[] = {
        {"planar, inside", {0, 0, 0}, {1.8f, 0, 0}, true},
        {"planar, outside", {0, 0, 0}, {1.81f, 0, 0}, false},
        {"target up high", {0, 0, 0}, {1.0f, 5, 0}, true},
        {"attacker up high", {0, 1.5f, 0}, {1.0f, 1.5f, 0}, false},
        {"attacker a little up", {0, 1.0f, 0}, {1.0f, 1.0f, 0}, true},
    };
    for (const Case& c : cases) {
        QueryWorld world;
        auto attacker = world.Spawn(c.attacker);
        auto target = world.Spawn(c.target);
        attacker.parameter->attackRange = 1.5f;
        EXPECT_EQ(world.room->characterWithinAttackDistance(attacker.get(), target.get()), c.within) << c.name;
    }
    QueryWorld world;
    auto attacker = world.Spawn({0, 0, 0});
    auto unlinked = world.Spawn({1, 0, 0});
    unlinked->SetCharacter(nullptr);
    LogCapture log;
    EXPECT_FALSE(world.room->characterWithinAttackDistance(attacker.get(), unlinked.get()));
    EXPECT_TRUE(log.Contains("CharacterWithinAttackDistance(): target character link not completed properly: "));
    EXPECT_FALSE(world.room->characterWithinAttackDistance(nullptr, attacker.get()));
}

// A radius-1 sphere cast at foot height reaches a capsule whose lower sphere centre is 0.8 up
// only within sqrt(1.3^2 - 0.8^2), about 1.02, of the ray.
TEST(RoomQueries, TheLineSegmentSweepUsesTheCapsulesTrueShape) {
    QueryWorld world;
    auto hero = world.Spawn({0, 0, -5}, true);
    auto reached = world.Spawn({1.0f, 0, 0});
    auto missed = world.Spawn({-1.05f, 0, 3});
    auto dead = world.Spawn({0, 0, 6});
    dead->SetIsDead(true);
    auto hits = world.room->getEnemyCharactersAlongLineSegment(engine::Ray({0, 0, -5}, {0, 0, 1}), 15.0f, hero.get());
    ASSERT_TRUE(hits);
    EXPECT_EQ(*hits, (Room::CharacterList{reached.get()}));
    EXPECT_FALSE(world.room->getEnemyCharactersAlongLineSegment(engine::Ray({-15, 0, -15}, {0, 0, -1}), 3.0f, nullptr));
}

TEST(RoomQueries, LivingBossesAndEnemies) {
    QueryWorld world;
    EXPECT_FALSE(world.room->isEnemyAlive());
    auto hero = world.Spawn({0, 0, 0}, true);
    EXPECT_FALSE(world.room->isEnemyAlive());
    auto boss = world.Spawn({3, 0, 0});
    boss->SetIsBoss(true);
    EXPECT_TRUE(world.room->isEnemyAlive());
    EXPECT_TRUE(world.room->isBossesAlive());
    boss->SetIsDead(true);
    EXPECT_FALSE(world.room->isBossesAlive());
    EXPECT_FALSE(world.room->isEnemyAlive());
}

// The nearest empty spot tries eight directions at each distance, snapped to the graph; with
// every candidate taken it gives back the point itself, not a snapped one.
TEST(RoomQueries, NearestEmptySpot) {
    QueryWorld world;
    const engine::Vector3 point{0.3f, 0, 0.2f};
    EXPECT_EQ(world.room->adjustToNearestGridPoint(point), (engine::Vector3{0.5f, 0, 0.5f}));
    EXPECT_EQ(world.room->calculateNearestEmptySpot(point, {}, 1, 1, 6), (engine::Vector3{0.5f, 0, 0.5f}));

    auto blocker = world.Spawn({0.5f, 0, 0.5f}); // its capsule covers the snapped point
    const engine::Vector3 free = world.room->calculateNearestEmptySpot(point, {1, 0, 0}, 1, 1, 6);
    EXPECT_NE(free, (engine::Vector3{0.5f, 0, 0.5f}));
    EXPECT_GE(engine::Vector3::Distance(free, {0.5f, 0, 0.5f}), 1.0f);
    EXPECT_FLOAT_EQ(free.x - std::floor(free.x), 0.5f); // a node centre

    engine::GameObject* cover = engine::GameObject::Create("Cover");
    cover->SetLayer(App::Layers::OBSTACLES);
    cover->AddComponent<engine::SphereCollider>()->SetRadius(30);
    EXPECT_EQ(world.room->calculateNearestEmptySpot(point, {1, 0, 0}, 1, 1, 6), point);
    EXPECT_EQ(world.room->calculateNearestEmptySpot(point, {1, 0, 0}, 1, 1, 0), point);
    EXPECT_EQ(world.room->calculateNearestEmptySpot(point, {1, 0, 0}, 1, 0, 6), point); // a step of 0 ends
    // Another mask does not see the cover.
    EXPECT_NE(
        world.room->calculateNearestEmptySpot(point, {1, 0, 0}, 1, 1, 6, App::Layers::Bit(App::Layers::DUNGEON_BOOSTS)),
        point);
}

TEST(RoomQueries, SpawnpointIndicesWrap) {
    QueryWorld world;
    ASSERT_EQ(world.room->CharacterSpawnpoints().size(), 4u);
    EXPECT_EQ(world.room->getNextCharacterSpawnpointIndex(0), 1);
    EXPECT_EQ(world.room->getNextCharacterSpawnpointIndex(3), 0);
    Room empty;
    EXPECT_EQ(empty.getNextCharacterSpawnpointIndex(5), 0);
    EXPECT_EQ(empty.getClosestIslandSpawnpoint({}), nullptr);
    EXPECT_TRUE(empty.getDecoSpawnpointMarkersForIsland(nullptr).empty());
    Room::CharacterList none;
    empty.getEnemyCharactersWithinRadius({}, 100, nullptr, none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(empty.adjustToNearestGridPoint({1, 2, 3}), (engine::Vector3{1, 2, 3}));
}
