#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/config/Layers.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/GroundCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/CharacterController.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/Easing.h"
#include "platform/Random.h"
#include "simulation/movement/PhysicsUtil.h"
#include "simulation/SimulationTestSupport.h"

using namespace GameLogic;
using sim_test::kStep;
using sim_test::SimWorld;

namespace {

// A 30 x 30 floor around the origin, a higher step of floor east of it and a wall north-east.
constexpr const char* kSquareRoom = R"({
  "Grounds": [
    {"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 30, "y": 30}},
    {"Center": {"x": 0, "y": 0.2, "z": -20}, "Size": {"x": 10, "y": 10}}
  ],
  "Obstacles": [{"Center": {"x": 5, "y": 1, "z": 5}, "Size": {"x": 1, "y": 2, "z": 6}}],
  "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": 0}}],
  "NavigationGrid": {"Origin": {"x": -15, "y": 0, "z": -25}, "Width": 30, "Depth": 40, "NodeSize": 1}
})";

engine::Vector3 Along(float degrees) {
    const float r = degrees * engine::kDeg2Rad;
    return {std::sin(r), 0.0f, std::cos(r)};
}

struct MovementWorld : SimWorld {
    MovementWorld() {
        BuildRoom(kSquareRoom);
        dungeon->SetCurrentGameplayState(GameplayState::ACTION);
    }
    void Frames(int n) { engine.StepFrames(n, kStep); }
};

} // namespace

TEST(PhysicsBodyTurning, ABodyMovesOnlyOnceItFacesWithinTheSteeringThreshold) {
    MovementWorld world;
    auto monster = world.Spawn({0, 0, 0});
    PhysicsBody* body = monster->PhysicsBody();
    struct Case {
        engine::Vector3 facing;
        bool enough;
    };
    // The body looks along +z; 51.7 degrees is where the rotations' dot product is 0.9.
    for (const Case& c : {Case{Along(60), false}, Case{Along(45), true}, Case{Along(51), true}, Case{Along(53), false},
                          Case{{0, 0, -1}, true}, Case{{0, 0, 0}, true}, Case{{0, 1, 0}, false}}) {
        monster->SetFacing(c.facing);
        EXPECT_EQ(body->rotatedEnoughForMovement(), c.enough) << c.facing.x << "," << c.facing.y << "," << c.facing.z;
    }

    // Turned 90 degrees away: 40 % of the way per frame at rotation speed 10, so the first frame
    // leaves 54 degrees and the body stays; the second leaves 32.4 and it moves.
    monster->SetFacing(Along(90));
    monster->SetVelocity({2, 0, 0});
    world.Frames(1);
    EXPECT_NEAR(engine::Quaternion::Angle(body->Transform()->rotation(), engine::Quaternion::LookRotation(Along(90))),
                54.0f, 0.1f);
    EXPECT_EQ(SimWorld::Position(monster.get()), (engine::Vector3{0, 0, 0}));
    world.Frames(1);
    EXPECT_NEAR(SimWorld::Position(monster.get()).x, 0.08f, 1e-4f);
}

// Each frame turns 40 % of the remaining angle toward the facing of that frame: a facing that
// changes mid-turn, and one that comes back, is turned toward from where the body stands.
TEST(PhysicsBodyTurning, AFacingChangedMidTurnIsTurnedTowardFromTheCurrentRotation) {
    MovementWorld world;
    auto monster = world.Spawn({0, 0, 0});
    PhysicsBody* body = monster->PhysicsBody();
    struct Case {
        float facing;
        float bodyAfter; // degrees about the up axis, +z being 0
    };
    for (const Case& c : {Case{90, 36}, Case{-90, -14.4f}, Case{90, 27.36f}, Case{90, 52.416f}}) {
        monster->SetFacing(Along(c.facing));
        world.Frames(1);
        EXPECT_NEAR(engine::Quaternion::Angle(body->Transform()->rotation(),
                                              engine::Quaternion::LookRotation(Along(c.bodyAfter))),
                    0.0f, 0.05f)
            << "toward " << c.facing;
    }
}

TEST(PhysicsBodyTurning, TheResetFacingMovesAtOnceAndExternalControlTurnsInstantly) {
    MovementWorld world;
    auto monster = world.Spawn({0, 0, 0});
    PhysicsBody* body = monster->PhysicsBody();
    body->Transform()->SetRotation(engine::Quaternion::LookRotation(Along(180)));
    monster->SetVelocity({0, 0, 5}); // facing (0, 0, 1), the reset value
    world.Frames(1);
    EXPECT_NEAR(SimWorld::Position(monster.get()).z, 0.2f, 1e-4f);

    monster->SetVelocity({});
    monster->SetFacing(Along(-90));
    monster->SetExternallyControlled(true);
    world.Frames(1);
    EXPECT_NEAR(engine::Quaternion::Angle(body->Transform()->rotation(), engine::Quaternion::LookRotation(Along(-90))),
                0.0f, 0.05f);
}

TEST(PhysicsBodyGround, AMonsterStaysOnTheGroundButStillTurns) {
    MovementWorld world;
    auto monster = world.Spawn({14.9f, 0, 0});
    monster->SetFacing(Along(90));
    monster->SetVelocity({5, 0, 0});
    monster->PhysicsBody()->Transform()->SetRotation(engine::Quaternion::LookRotation(Along(80)));
    world.Frames(3);
    EXPECT_FLOAT_EQ(SimWorld::Position(monster.get()).x, 14.9f);
    EXPECT_NEAR(engine::Quaternion::Angle(monster->PhysicsBody()->Transform()->rotation(),
                                          engine::Quaternion::LookRotation(Along(90))),
                0.0f, 3.0f);
    // Moved from outside, the hero is held at the edge too.
    auto hero = world.Spawn({-14.9f, 0, 5}, true);
    hero->SetFacing(Along(-90));
    hero->SetVelocity({-5, 0, 0});
    hero->SetExternallyControlled(true);
    world.Frames(3);
    EXPECT_FLOAT_EQ(SimWorld::Position(hero.get()).x, -14.9f);
}

// The hero walking on its own may leave the ground; in ACTION the next out-of-bounds check, at
// most a second later, puts it back on the nearest free spot near the graph.
TEST(PhysicsBodyGround, AHeroOffTheGroundIsRecoveredDuringAction) {
    MovementWorld world;
    platform::Random::SeedGlobal(7);
    auto hero = world.Spawn({14.5f, 0, 0}, true);
    hero->SetFacing(Along(90));
    hero->SetVelocity({5, 0, 0});
    world.Frames(5); // 1 unit east: off the ground
    hero->SetVelocity({});
    const engine::Vector3 off = SimWorld::Position(hero.get());
    ASSERT_GT(off.x, 15.0f);

    int frames = 0;
    while (SimWorld::Position(hero.get()).x > 15.0f && frames < 60) {
        world.Frames(1);
        ++frames;
    }
    const engine::Vector3 back = SimWorld::Position(hero.get());
    EXPECT_LE(frames, 25) << "within a second of 25 physics steps";
    EXPECT_LE(back.x, 15.0f);
    EXPECT_FLOAT_EQ(back.y, 0.0f);
    EXPECT_GE(hero->PhysicsBody()->NextOutOfBoundsCheck(), engine::Time::fixedTime() - 1e-6);

    // Outside ACTION nobody is brought back.
    world.dungeon->SetCurrentGameplayState(GameplayState::WAITING);
    hero->PhysicsBody()->Transform()->SetPosition({40, 0, 0});
    world.Frames(40);
    EXPECT_FLOAT_EQ(SimWorld::Position(hero.get()).x, 40.0f);
}

TEST(PhysicsBodyGround, BodiesKeepTheRoomsGroundHeightAndSlideAlongObstacles) {
    MovementWorld world;
    auto hero = world.Spawn({0, 0, -12}, true);
    hero->SetVelocity({0, 0, -5});
    hero->SetFacing({0, 0, -1});
    hero->PhysicsBody()->Transform()->SetRotation(engine::Quaternion::LookRotation({0, 0, -1}));
    world.Frames(25); // onto the higher step of floor
    EXPECT_LT(SimWorld::Position(hero.get()).z, -16.0f);
    EXPECT_FLOAT_EQ(SimWorld::Position(hero.get()).y, world.room->WorldGroundPosY());

    // Into the wall at x 4.5..5.5 on a slant: held west of it, carried along it.
    hero->PhysicsBody()->Transform()->SetPosition({3.5f, 0, 3});
    hero->SetFacing({1, 0, 1});
    hero->PhysicsBody()->Transform()->SetRotation(engine::Quaternion::LookRotation({1, 0, 1}));
    hero->SetVelocity(engine::Vector3{3, 0, 3});
    world.Frames(10);
    const engine::Vector3 p = SimWorld::Position(hero.get());
    EXPECT_LE(p.x, 4.5f - 0.3f + 1e-3f);
    EXPECT_GT(p.z, 4.0f);
}

// Grounds turned, raised and side by side: wherever the room says a ground is surely below,
// the straight-down ray hits one, edges and the surface itself included; over the middle of a
// ground it says so, and it follows a ground that moves or leaves the world.
TEST(PhysicsBodyGround, TheRoomKnowsGroundBelowOnlyWhereTheRayWouldHitIt) {
    SimWorld world;
    world.BuildRoom(R"({
      "Grounds": [
        {"Center": {"x": 0, "y": 0, "z": 0}, "Size": {"x": 10, "y": 10}, "RotationY": 45},
        {"Center": {"x": 12, "y": 0.5, "z": 0}, "Size": {"x": 4, "y": 6}},
        {"Center": {"x": 14, "y": 0, "z": 0}, "Size": {"x": 0.001, "y": 2}}
      ],
      "Spawnpoints": [{"Position": {"x": 0, "y": 0, "z": 0}}],
      "NavigationGrid": {"Origin": {"x": -10, "y": 0, "z": -10}, "Width": 30, "Depth": 20, "NodeSize": 1}
    })");
    const int32_t mask = App::Layers::GroundLayerMask;
    auto rayHits = [](engine::Vector3 p) {
        return engine::Physics::CheckRay(p, engine::Vector3::Down(), engine::Physics::kInfinity,
                                         App::Layers::GroundLayerMask);
    };
    auto sweep = [&](const char* what) {
        int sure = 0;
        // Steps that land on and beside every edge and corner, at and around each surface height.
        for (float x = -9.0f; x <= 16.0f; x += 0.125f)
            for (float z = -9.0f; z <= 9.0f; z += 0.125f)
                for (float y : {-0.001f, 0.0f, 0.0005f, 0.002f, 0.5f, 0.5005f, 0.502f, 3.0f}) {
                    const engine::Vector3 p{x, y, z};
                    if (!world.room->SurelyAboveGround(p, mask)) continue;
                    ++sure;
                    EXPECT_TRUE(rayHits(p)) << what << ": " << x << "," << y << "," << z;
                }
        return sure;
    };
    EXPECT_GT(sweep("as built"), 1000);
    // The turned square's corner on +x lies at 7.07: along the axis, beyond its side's middle.
    EXPECT_TRUE(world.room->SurelyAboveGround({6.9f, 0.5f, 0}, mask));
    EXPECT_FALSE(world.room->SurelyAboveGround({4.9f, 0.5f, 4.9f}, mask));
    EXPECT_FALSE(world.room->SurelyAboveGround({12, 0.4f, 0}, mask)) << "below the raised ground's surface";
    EXPECT_TRUE(world.room->SurelyAboveGround({12, 0.6f, 0}, mask));
    EXPECT_FALSE(world.room->SurelyAboveGround({0, 1, 0}, mask & ~App::Layers::GroundLayerMask)) << "another layer";

    std::vector<engine::GroundCollider*> grounds =
        world.room->LayoutRoot()->GetComponentsInChildren<engine::GroundCollider>();
    ASSERT_EQ(grounds.size(), 3u);
    grounds[0]->transform()->SetPosition({0, 0, 30});
    EXPECT_FALSE(world.room->SurelyAboveGround({0, 1, 0}, mask)) << "moved away";
    EXPECT_TRUE(world.room->SurelyAboveGround({0, 1, 30}, mask)) << "where it went";
    grounds[0]->transform()->parent()->SetPosition({0, 0, -30});
    EXPECT_TRUE(world.room->SurelyAboveGround({0, 1, 0}, mask)) << "its parent moved it back";
    grounds[1]->SetEnabled(false);
    EXPECT_FALSE(world.room->SurelyAboveGround({12, 0.6f, 0}, mask)) << "out of the world";
    sweep("moved and disabled");
}

TEST(PhysicsBodySteps, TheAccelerationTimerRunsOnScaledPhysicsTimeAndNothingMovesAtScaleZero) {
    MovementWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    hero->SetVelocity({0, 0, 1});
    world.Frames(2);
    EXPECT_NEAR(hero->RunAccelerationTimer().timeRemaining(), 0.18f - 0.08f, 1e-5f);
    const engine::Vector3 before = SimWorld::Position(hero.get());
    world.engine.SetTimeScale(0);
    world.Frames(10);
    EXPECT_EQ(SimWorld::Position(hero.get()), before);
    EXPECT_NEAR(hero->RunAccelerationTimer().timeRemaining(), 0.10f, 1e-5f);
    world.engine.SetTimeScale(1);

    // A dead character's body neither turns nor moves.
    hero->PhysicsBody()->CharacterController()->SetEnabled(false);
    hero->SetFacing(Along(90));
    world.Frames(3);
    EXPECT_EQ(SimWorld::Position(hero.get()), before);
    EXPECT_NEAR(engine::Quaternion::Angle(hero->PhysicsBody()->Transform()->rotation(), engine::Quaternion::Identity()),
                0.0f, 1e-3f);
}

// One turn over 0.2 s with OUT_CUBIC: each frame sets the facing from the eased progress before
// that frame's tick; the facing stays where the last such frame put it.
TEST(PhysicsBodySpin, TheSpinSetsTheFacingFromTheEasedProgressOfEachFrame) {
    MovementWorld world;
    auto hero = world.Spawn({0, 0, 0}, true);
    hero->SetVelocity({0.5f, 0, 0});
    PhysicsBody* body = hero->PhysicsBody();
    std::vector<engine::Vector3> facings;
    struct Recorder final : engine::Component {
        std::function<void()> record;
        void LateUpdate() override {
            if (record) record();
        }
    };
    auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<Recorder>();
    recorder->record = [&] { facings.push_back(hero->Facing()); };
    body->StartRoutine(body->spinAroundRoutine(1, 0.2f, Easing::Function::OUT_CUBIC));
    EXPECT_TRUE(hero->SpinningAround());
    world.Frames(8);
    EXPECT_FALSE(hero->SpinningAround());
    EXPECT_EQ(hero->Velocity(), (engine::Vector3{0.5f, 0, 0}));
    // The first step ran inside the start, before any frame time; then each frame sets the
    // facing of the progress so far and only then ticks.
    ManualTimer timer(0.2f);
    timer.tick(0.0f);
    std::vector<float> expectedAngles;
    while (!timer.Idle()) {
        expectedAngles.push_back(Easing::Apply(timer.normalizedProgress(), Easing::Function::OUT_CUBIC) * 360.0f);
        timer.tick(0.04f);
    }
    ASSERT_GE(facings.size(), expectedAngles.size());
    ASSERT_GE(expectedAngles.size(), 5u);
    EXPECT_FLOAT_EQ(expectedAngles[1], Easing::Apply(0.2f, Easing::Function::OUT_CUBIC) * 360.0f);
    for (size_t i = 0; i < expectedAngles.size(); ++i) {
        const engine::Vector3 want =
            engine::Quaternion::AngleAxis(expectedAngles[i], engine::Vector3::Up()) * engine::Vector3::Forward();
        EXPECT_NEAR(engine::Vector3::Distance(facings[i], want), 0.0f, 1e-3f) << "frame " << i;
    }
    EXPECT_EQ(facings.back(), facings[expectedAngles.size() - 1]);
}

// The bit tests answer as the float comparisons with zero for every mix of parts: both zeros,
// the smallest subnormals, ordinary values, infinities and NaNs of either sign.
TEST(PhysicsUtilHelpers, ZeroTestsMatchTheFloatComparisons) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {
        0.0f, -0.0f, std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min(),
        1.0f, -2.5f, std::numeric_limits<float>::infinity(),   -std::numeric_limits<float>::infinity(),
        nan,  -nan};
    for (const float x : values)
        for (const float y : values)
            for (const float z : values) {
                const engine::Vector3 v{x, y, z};
                EXPECT_EQ(PhysicsUtil::IsZero(v), v == engine::Vector3::Zero()) << x << " " << y << " " << z;
                EXPECT_EQ(PhysicsUtil::HasXOrY(v), v.x != 0.0f || v.y != 0.0f) << x << " " << y << " " << z;
            }
}

TEST(PhysicsUtilHelpers, DistancesSurfacesAndDrag) {
    MovementWorld world;
    auto a = world.Spawn({0, 0, 0});
    auto b = world.Spawn({3, 4, 0});
    EXPECT_FLOAT_EQ(PhysicsUtil::DistBetween(*a.character, *b.character), 5.0f);
    EXPECT_FLOAT_EQ(PhysicsUtil::DistBetween(*a.character, engine::Vector3{0, 0, 2}), 2.0f);
    EXPECT_TRUE(PhysicsUtil::IsOnSurface({0, 1, 0}, 2.0f, App::Layers::GroundLayerMask));
    EXPECT_FALSE(PhysicsUtil::IsOnSurface({0, 1, 0}, 0.5f, App::Layers::GroundLayerMask));
    EXPECT_FALSE(PhysicsUtil::IsOnSurface({40, 1, 0}, 5.0f, -1));
    struct Case {
        engine::Vector3 v;
        float drag, step;
        engine::Vector3 expected;
    };
    for (const Case& c : {Case{{10, 0, 0}, 8, 0.04f, {6.8f, 0, 0}}, Case{{0, 3, 4}, 8, 0.1f, {0, 0.6f, 0.8f}},
                          Case{{1, 0, 0}, 8, 0.5f, {0, 0, 0}}, Case{{0, 0, 0}, 8, 0.04f, {0, 0, 0}}}) {
        engine::Vector3 v = c.v;
        PhysicsUtil::ApplyDrag(v, c.drag, c.step);
        EXPECT_NEAR(engine::Vector3::Distance(v, c.expected), 0.0f, 1e-5f);
    }
}
