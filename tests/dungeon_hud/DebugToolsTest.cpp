#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon_view/hud/debug/ButtonGroup.h"
#include "dungeon_view/hud/debug/GuiErrorLogger.h"
#include "dungeon_view/hud/debug/MarketingBuildController.h"
#include "engine/Log.h"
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
    EXPECT_NEAR(controller->CameraZooming(), 12.0f, 0.5f);
    EXPECT_FLOAT_EQ(controller->CameraRotation(), 0.0f);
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
    EXPECT_EQ(logger->Errors()[0], "first line second line -- ");
    ASSERT_EQ(logger->Warnings().size(), 1u);
    const auto& frame = logger->LastFrame();
    ASSERT_TRUE(frame.drawn);
    EXPECT_EQ(frame.fontSize, 33); // 0.025 x 1334
    EXPECT_FLOAT_EQ(frame.scrollView.y, 0.19f * 1334);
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
    group->SetActive(false);
    engine::Button* first = ui.AddButton("Heal", {-150, 0}, {200, 80}, group);
    engine::Button* second = ui.AddButton("Kill", {150, 0}, {200, 80}, group);
    auto* buttons = group->AddComponent<DebugView::ButtonGroup>();
    std::vector<std::string> pressed;
    buttons->OnClickDelegate = [&pressed](const std::string& name) { pressed.push_back(name); };
    group->SetActive(true);
    ui.Click(second);
    ui.Click(first);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Kill", "Heal"}));
}

} // namespace
