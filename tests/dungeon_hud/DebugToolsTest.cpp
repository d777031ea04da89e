/*
 * Runs the debug helpers of the dungeon view through scripted input and whole frames, then reads
 * the values they expose. Three tests put a single component on a bare UiFixture. The last one
 * needs a full HudWorld, because it follows the keyed-in rotation and zoom from the marketing
 * controller through the camera mode to the camera's position. Keys take effect only when a frame
 * runs, so frames are stepped between a key change and its check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon_hud/HudWorld.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/camera/Ultimate1CameraMode.h"
#include "dungeon_view/hud/debug/ButtonGroup.h"
#include "dungeon_view/hud/debug/GuiErrorLogger.h"
#include "dungeon_view/hud/debug/MarketingBuildController.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"

namespace {

using engine::KeyCode;

TEST(MarketingBuildController, ShiftKeysZoomAndTurnAndTheFirstMatchingKeyWins) {
    UiFixture ui;
    auto* controller = engine::GameObject::Create("Marketing")->AddComponent<PlayerView::MarketingBuildController>();
    ui.input->KeyDown(KeyCode::LeftShift);
    ui.input->KeyDown(KeyCode::W);
    ui.input->KeyDown(KeyCode::A);
    ui.Frame(31); // the keys arrive in the first frame, then 30 frames of 1/30 s are held
    // Thirty held frames make one second, so the zoom grows by about 12 a second. One frame is
    // worth 0.4, which the tolerance of 0.5 covers.
    EXPECT_NEAR(controller->CameraZooming(), 12.0f, 0.5f);
    // A is held too, but W matches first and uses up the frame, so the rotation must not have
    // moved at all.
    EXPECT_FLOAT_EQ(controller->CameraRotation(), 0.0f);
    // Shift and A are still down, so releasing W is enough to let the turn through, at about 40 a
    // second to the negative side.
    ui.input->KeyUp(KeyCode::W);
    ui.Frame(31);
    EXPECT_NEAR(controller->CameraRotation(), -40.0f, 2.0f);
    ui.input->KeyUp(KeyCode::A);
    ui.input->KeyDown(KeyCode::S);
    ui.Frame(16);
    EXPECT_LT(controller->CameraZooming(), 12.0f);
}

TEST(GuiErrorLogger, ErrorsAndWarningsAreKeptAsOneLineEachAndLaidOutOverTheScreen) {
    UiFixture ui;
    engine::Log::SetEnabled(true);
    auto* logger = engine::GameObject::Create("Logger")->AddComponent<DebugView::GuiErrorLogger>();
    ui.Frame();
    EXPECT_FALSE(logger->LastFrame().drawn);
    engine::Log::Error("first line\nsecond line");
    engine::Log::Warning("careful");
    engine::Log::Info("ignored");
    ui.Frame();
    ASSERT_EQ(logger->Errors().size(), 1u);
    // The line break becomes a space and " -- " is added at the end, so an entry with several
    // lines still takes one row.
    EXPECT_EQ(logger->Errors()[0], "first line second line -- ");
    ASSERT_EQ(logger->Warnings().size(), 1u);
    const auto& frame = logger->LastFrame();
    ASSERT_TRUE(frame.drawn);
    EXPECT_EQ(frame.fontSize, 33); // 0.025 x 1334
    EXPECT_FLOAT_EQ(frame.scrollView.y, 0.19f * 1334);
    // Two rows of 33 plus 20 give 86; the info message adds no row.
    EXPECT_FLOAT_EQ(frame.content.height, 33 * 2 + 20);
    ASSERT_EQ(frame.lines.size(), 2u);
    EXPECT_FLOAT_EQ(frame.lines[1].rect.y, 33);
    EXPECT_FLOAT_EQ(frame.lines[0].color.g, 0.1f);
    EXPECT_FLOAT_EQ(frame.lines[1].color.g, 1.0f);
    logger->gameObject()->SetActive(false);
}

TEST(ButtonGroup, ReportsThePressedButtonByName) {
    UiFixture ui;
    engine::GameObject* group = ui.Widget("Group", {}, {600, 400});
    // The group stays inactive until its buttons and the delegate are in place, so the component
    // finds both when it is switched on.
    group->SetActive(false);
    engine::Button* first = ui.AddButton("Heal", {-150, 0}, {200, 80}, group);
    engine::Button* second = ui.AddButton("Kill", {150, 0}, {200, 80}, group);
    auto* buttons = group->AddComponent<DebugView::ButtonGroup>();
    std::vector<std::string> pressed;
    buttons->OnClickDelegate = [&pressed](const std::string& name) { pressed.push_back(name); };
    group->SetActive(true);
    // Clicked against the order of creation, so the expected list can only come from the clicks.
    ui.Click(second);
    ui.Click(first);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Kill", "Heal"}));
}

} // namespace

namespace {

// Outside production builds the dungeon camera takes its turn from the keyed-in rotation and
// moves toward the hero by the keyed-in zoom; PrintZoom logs both.
TEST(MarketingBuildController, TheDungeonCameraTurnsAndZoomsByTheKeyedInInputs) {
    // The choice matters while the world comes up, so the flag is put back right after; the
    // controller made meanwhile stays.
    PlayerView::PlayerViewContext::SetProductionBuildForTests(false);
    hud_test::HudWorld world;
    PlayerView::PlayerViewContext::SetProductionBuildForTests(true);
    auto scene = engine::Resources::LoadText("RoomScenes/Layout001");
    ASSERT_TRUE(scene);
    world.BuildRoom(*scene, "Layout001_1");
    world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
    world.StartFloor();
    // The camera takes the hero at the first ceremony.
    world.dungeon->SetCurrentGameplayState(GameLogic::GameplayState::START_CEREMONY_STEP1);
    world.bus->GameplayStateChanged(GameLogic::GameplayState::UNDETERMINED,
                                    GameLogic::GameplayState::START_CEREMONY_STEP1);
    world.EnterAction();
    PlayerView::RoomCamera* camera = PlayerView::RoomView::Current()->RoomCamera();
    ASSERT_NE(camera, nullptr);
    auto* mode = dynamic_cast<PlayerView::Ultimate1CameraMode*>(camera->getActiveCameraMode());
    ASSERT_NE(mode, nullptr);
    PlayerView::IMarketingBuildController* keys = PlayerView::Binder::MarketingBuildController();
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys, world.context->MarketingBuildController());
    // Lets the camera settle, since this position is the baseline for the zoom check at the end.
    world.Frames(60);
    const engine::Vector3 rest = camera->Transform()->position();

    world.input->KeyDown(KeyCode::LeftShift);
    world.input->KeyDown(KeyCode::D);
    world.Frames(20);
    world.input->KeyUp(KeyCode::D);
    world.Frames(1);
    EXPECT_GT(keys->CameraRotation(), 10.0f);
    EXPECT_FLOAT_EQ(mode->Rotation(), keys->CameraRotation());
    world.input->KeyDown(KeyCode::W);
    world.Frames(20);
    world.input->KeyUp(KeyCode::W);
    world.input->KeyUp(KeyCode::LeftShift);
    // No key is held here: the keyed-in zoom outlasts the release, and the camera gets time to
    // move to it.
    world.Frames(120);
    EXPECT_GT(keys->CameraZooming(), 5.0f);
    // Zoomed in: the camera stands nearer the hero than at rest.
    const engine::Vector3 hero = world.player->ActiveCharacter()->GetPhysicsBody()->transform()->position();
    // Compares distances to the hero, not positions, because the turn moves the camera as well. A
    // rest distance of 20 would have to fall below 17.
    EXPECT_LT((camera->Transform()->position() - hero).Magnitude(), (rest - hero).Magnitude() - 3.0f);

    LogCapture log;
    engine::Log::SetEnabled(true);
    mode->PrintZoom();
    engine::Log::SetEnabled(false);
    EXPECT_TRUE(log.Contains("zoom : "));
    EXPECT_TRUE(log.Contains("rotation : "));
}

} // namespace
