/*
 * Checks the room camera: its turn at a floor start, its shake, its field-of-view animation and
 * the modes that move it. Each test builds a world from a room scene with a hero at the origin,
 * starts a floor and then steps frames or sends bus events. The camera's mode is chosen from a
 * static setting when the world is built, so a test that changes that setting does so beforehand
 * and restores it at the end. Timings are counted in steps of 0.04 s, which makes 25 to a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "dungeon_view/camera/BehindCameraMode.h"
#include "dungeon_view/camera/FollowCameraMode.h"
#include "dungeon_view/camera/PredictiveCameraMode.h"
#include "dungeon_view/camera/TargetEnemyCameraMode.h"
#include "dungeon_view/camera/Ultimate1CameraMode.h"
#include "dungeon_view/camera/ZoomInOutCameraMode.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/ViewWorld.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/view/Camera.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/room/RoomLayout.h"

namespace {

using namespace view_test;
using PlayerView::CameraMode;

// The floor's room from its scene file, so that its layout decides the camera's lock.
struct CameraWorld : ViewWorld {
    // Non-fatal checks are used because the fatal ones return from the function, which a
    // constructor does not allow. The hero is spawned after the room is built.
    explicit CameraWorld(const std::string& layout = "Layout001") {
        auto scene = engine::Resources::LoadText("RoomScenes/" + layout);
        EXPECT_TRUE(scene);
        if (scene) BuildRoom(*scene, layout + "_1");
        hero = SpawnView({0, 0, 0}, kHeroKey, true);
    }
    // Starts one more floor and gives the camera's turn in degrees. Repeated calls on one world
    // draw a new turn each time, unless the layout locks it.
    float TurnOfFloorStart() {
        StartFloor();
        return camera()->Orientation;
    }
    Spawned hero;
};

TEST(RoomCamera, AFloorStartTurnsTheCameraByAQuarterTurnPickedUniformly) {
    CameraWorld world;
    PlayerView::RoomCamera* camera = world.camera();
    ASSERT_NE(camera, nullptr);
    std::map<int, int> counts;
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        const float turn = world.TurnOfFloorStart();
        ++counts[static_cast<int>(turn)];
        // The camera keeps its template placement about the hero, turned by that angle.
        const engine::Vector3 offset = camera->Offset;
        const engine::Vector3 template_{0, 11, -10};
        // The template offset is turned about the vertical axis, so the height stays 11: a half
        // turn, for example, gives (0, 11, 10).
        const engine::Vector3 expected = engine::Quaternion::AngleAxis(turn, engine::Vector3::Up()) * template_;
        EXPECT_NEAR(offset.x, expected.x, 1e-3f);
        EXPECT_NEAR(offset.y, expected.y, 1e-3f);
        EXPECT_NEAR(offset.z, expected.z, 1e-3f);
    }
    // Checked before the loop below, because reading a missing key from the map would insert it.
    ASSERT_EQ(counts.size(), 4u);
    for (int turn : {0, 90, 180, 270}) {
        // 400 draws over four turns give 100 each on average, with a standard deviation of about
        // 8.7. The margin of 40 is more than four times that, so a uniform pick stays well within
        // it.
        EXPECT_GT(counts[turn], draws / 4 - 40) << turn;
        EXPECT_LT(counts[turn], draws / 4 + 40) << turn;
    }
}

TEST(RoomCamera, AFloorStartDoesNotTurnTheCameraWhenTheRoomLayoutLocksIt) {
    CameraWorld locked("Layout003");
    // Makes sure that this layout really locks the rotation, as otherwise the loop would test
    // nothing about locking.
    ASSERT_TRUE(locked.room->RoomLayout() && locked.room->RoomLayout()->LockCameraRotation);
    // With an unlocked camera, fifty turns of zero in a row would be practically impossible.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(locked.TurnOfFloorStart(), 0.0f);
}

TEST(RoomCamera, ASeamlessFloorKeepsTheCamerasTurnOffsetAndFieldOfView) {
    CameraWorld world;
    world.StartFloor();
    PlayerView::RoomCamera* camera = world.camera();
    const engine::Vector3 offset = camera->Offset;
    // 55 differs from the 70 that a normal floor start sets, so a reset would show.
    camera->Camera()->SetFieldOfView(55);
    world.dungeon->SetSeamlessTransition(true);
    for (int i = 0; i < 20; ++i) {
        world.StartFloor();
        EXPECT_EQ(camera->Offset.x, offset.x);
        EXPECT_EQ(camera->Offset.z, offset.z);
        EXPECT_EQ(camera->Camera()->fieldOfView(), 55);
    }
}

TEST(RoomCamera, AShakeEndsOnThePhysicsStepItsDecayGivesAndASecondOneMeanwhileIsIgnored) {
    CameraWorld world;
    world.StartFloor();
    PlayerView::CameraShake* shake = world.camera()->Shake();
    ASSERT_NE(shake, nullptr);
    // 0.03 / (0.001 x 60) = 0.5 s of physics time: 12.5 steps of 0.04 s, so the 13th ends it.
    world.camera()->shakeCamera(0.03f, 0.001f);
    int steps = 0;
    const int id = world.engine.AddFixedStepHook([&] { ++steps; });
    while (shake->Shaking() && steps < 100) {
        // Had this second shake been accepted, it would last 0.5 / (0.0001 x 60), about 83 s, and
        // the loop would run into its limit of 100 steps.
        if (steps == 3) world.camera()->shakeCamera(0.5f, 0.0001f); // ignored: one is running
        world.engine.Step(sim_test::kStep);
    }
    // The hook refers to the local counter, so it is removed before the counter is used again and
    // before it goes out of scope.
    world.engine.RemoveFixedStepHook(id);
    EXPECT_EQ(steps, 13);
    EXPECT_FALSE(shake->Shaking());

    // A shake of 0.02 lasts a third less: 0.02 / 0.06 s = 8.33 steps, ended by the 9th.
    world.camera()->shakeCamera(0.02f, 0.001f);
    steps = 0;
    const int id2 = world.engine.AddFixedStepHook([&] { ++steps; });
    while (shake->Shaking() && steps < 100) world.engine.Step(sim_test::kStep);
    world.engine.RemoveFixedStepHook(id2);
    EXPECT_EQ(steps, 9);
}

TEST(CameraModes, Ultimate1WidensTheFieldOfViewTo73AtMostWhileTheHeroRunsAndReturnsTo70WhenItStands) {
    CameraWorld world;
    world.StartFloor();
    world.EnterAction();
    engine::Camera* camera = world.camera()->Camera();
    EXPECT_EQ(world.camera()->getActiveCameraMode()->Mode(), CameraMode::Ultimate1);
    // Let these frames pass before measuring, so that the reset does not count as a change made by
    // the mode.
    world.Frames(5); // the floor start's field-of-view reset
    EXPECT_NEAR(camera->fieldOfView(), 70, 1e-3f);
    // Standing: no widening and no turn.
    world.Frames(30);
    EXPECT_NEAR(camera->fieldOfView(), 70, 1e-3f);
    auto* mode = dynamic_cast<PlayerView::Ultimate1CameraMode*>(world.camera()->getActiveCameraMode());
    ASSERT_NE(mode, nullptr);
    EXPECT_NEAR(mode->Rotation(), 0, 1e-4f);
    // Running fast for a long time: it rises and settles at 73, never above.
    float highest = 0;
    for (int i = 0; i < 600; ++i) {
        // The velocity is set again before each step, so that the hero keeps running whatever the
        // simulation does to it in between.
        world.hero->SetVelocity({40, 0, 0});
        world.engine.Step(sim_test::kStep);
        highest = std::max(highest, camera->fieldOfView());
    }
    EXPECT_GT(highest, 72.9f);
    EXPECT_LE(highest, 73.0f + 1e-4f);
    world.hero->SetVelocity({0, 0, 0});
    // 400 frames are 16 s, enough for the slow easing to come within 0.01 of 70.
    world.Frames(400);
    EXPECT_NEAR(camera->fieldOfView(), 70, 0.01f);
}

// The two flags of the horde event mark a boss horde and a rare one. A reversal needs three things
// at once: super frenzy active, the ACTION state and both flags false. The direction changes
// within the event itself, so no frame is stepped between sending and reading.
TEST(CameraModes, Ultimate1ReversesItsCirclingWithEachNormalHordeOfSuperFrenzyButNotForBossesOrRareEnemies) {
    CameraWorld world;
    world.StartFloor();
    world.EnterAction();
    auto* mode = dynamic_cast<PlayerView::Ultimate1CameraMode*>(world.camera()->getActiveCameraMode());
    ASSERT_NE(mode, nullptr);
    GameLogic::IRoom::Spawnpoint point{};
    // Outside super frenzy a horde changes nothing.
    world.bus->CharacterHordeSpawned(&point, false, false);
    EXPECT_EQ(mode->RotationDirection(), 1);
    world.dungeon->SuperFrenzy().Active = true;
    float direction = mode->RotationDirection();
    for (int i = 0; i < 6; ++i) {
        world.bus->CharacterHordeSpawned(&point, false, false);
        EXPECT_EQ(mode->RotationDirection(), -direction);
        direction = mode->RotationDirection();
        // Each reversal may also change the speed factor, which stays between 0.382 and 1.
        EXPECT_GE(mode->RotationSpeedFactor(), 0.382f);
        EXPECT_LE(mode->RotationSpeedFactor(), 1.0f);
        world.bus->CharacterHordeSpawned(&point, true, false);
        world.bus->CharacterHordeSpawned(&point, false, true);
        EXPECT_EQ(mode->RotationDirection(), direction);
    }
    // Not in ACTION (a ceremony, a boss entrance): no reversal either.
    world.dungeon->SetCurrentGameplayState(GameLogic::GameplayState::WAITING);
    world.bus->CharacterHordeSpawned(&point, false, false);
    EXPECT_EQ(mode->RotationDirection(), direction);
    // Circling while the frenzy lasts, at up to 28 degrees a second times the factor.
    world.dungeon->SetCurrentGameplayState(GameLogic::GameplayState::ACTION);
    const float before = mode->Rotation();
    world.Frames(50);
    const float turned = std::fabs(mode->Rotation() - before);
    EXPECT_GT(turned, 1.0f);
    // 50 frames are 2 s, so even at the full factor of 1 the camera turns by at most 56 degrees.
    EXPECT_LE(turned, 28.0f * 2.0f + 1e-3f);
}

TEST(CameraModes, EveryModeFollowsTheHeroAndADeadHeroLeavesTheCameraWhereItIs) {
    for (CameraMode mode : {CameraMode::Follow, CameraMode::ZoomInOut, CameraMode::TargetEnemy, CameraMode::Behind,
                            CameraMode::Predictive, CameraMode::Ultimate1}) {
        // The setting is static and is read when the world comes up, so it has to be made before
        // the world is constructed.
        PlayerView::RoomCamera::SetConfiguredMode(mode);
        CameraWorld world;
        world.StartFloor();
        world.EnterAction();
        ASSERT_EQ(world.camera()->getActiveCameraMode()->Mode(), mode);
        world.hero->PhysicsBody()->Transform()->SetPosition({6, 0, 4});
        world.Frames(120);
        const engine::Vector3 cam = world.camera()->Transform()->position();
        // The offset is read from the camera because the floor start turns it at random. Behind is
        // the exception: it is expected straight above the hero, whatever the turn.
        engine::Vector3 expected =
            mode == CameraMode::Behind ? engine::Vector3{6, 15, 4} : engine::Vector3{6, 0, 4} + world.camera()->Offset;
        // The predictive camera leads a little in the direction the hero faces.
        if (mode == CameraMode::Predictive) expected += world.hero->Facing().Normalized() * 1.3f;
        // Only the horizontal position is compared, with room for modes that have not quite
        // settled after 120 frames.
        EXPECT_NEAR(cam.x, expected.x, 0.6f) << static_cast<int>(mode);
        EXPECT_NEAR(cam.z, expected.z, 0.6f) << static_cast<int>(mode);
        // Dead: the capsule is off and the camera stays.
        world.hero->PhysicsBody()->CharacterController()->SetEnabled(false);
        // The hero jumps to the opposite side of the room, so a camera that still followed would
        // move by far more than the tolerance.
        world.hero->PhysicsBody()->Transform()->SetPosition({-6, 0, -4});
        world.Frames(30);
        const engine::Vector3 still = world.camera()->Transform()->position();
        EXPECT_NEAR(still.x, cam.x, 1e-3f) << static_cast<int>(mode);
        EXPECT_NEAR(still.z, cam.z, 1e-3f) << static_cast<int>(mode);
    }
    // Restores the default for the tests that run after this one in the same process.
    PlayerView::RoomCamera::SetConfiguredMode(App::ConfigCamera::DEFAULT_CAMERA_MODE);
}

TEST(RoomCamera, AnInvalidModeIsIgnoredAndAFieldOfViewAnimationStartsOnTheFourthFrame) {
    CameraWorld world;
    world.StartFloor();
    // No mode has the number 42, so the call leaves the active mode as it was.
    world.camera()->setActiveCameraMode(int32_t{42});
    EXPECT_EQ(world.camera()->getActiveCameraMode()->Mode(), CameraMode::Ultimate1);
    engine::Camera* camera = world.camera()->Camera();
    world.camera()->FovAnimator()->setFov(70);
    world.camera()->FovAnimator()->animate(48, 1, 0);
    for (int frame = 1; frame <= 3; ++frame) {
        world.engine.Step(sim_test::kStep);
        // Compared exactly: the hero stands still, so the mode holds 70 as well and any change
        // would come from the animation.
        EXPECT_EQ(camera->fieldOfView(), 70) << frame;
    }
    world.engine.Step(sim_test::kStep);
    EXPECT_LT(camera->fieldOfView(), 70);
    // A second of real time (25 frames from the fourth): it sets 48, and from then on the mode
    // eases it back, in the same frame already (a fiftieth of the way to 70).
    int frames = 4;
    while (world.camera()->FovAnimator()->IsAnimating() && frames < 100) {
        world.engine.Step(sim_test::kStep);
        ++frames;
    }
    EXPECT_EQ(frames, 3 + 25);
    // The mode runs after the animator in the frame that sets 48 and already moves it by 0.02 x 22
    // = 0.44, which gives 48.44.
    EXPECT_NEAR(camera->fieldOfView(), 48 + (70 - 48) * 0.02f, 1e-3f);
}

} // namespace
