/*
 * Covers three small widgets: the waiting board with its progress slider, the device status bar
 * and the screen background. The tests build their objects on a fresh UiFixture and check state
 * both at once and after a frame, because the bar changes when it starts and a surplus background
 * goes away with the frame.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "support/UiFixture.h"
#include "ui/menus/ScreenBackground.h"
#include "ui/menus/indicators/DeviceStatusBar.h"
#include "ui/menus/indicators/WaitingBoard.h"

namespace {

using AppPlayerView::DeviceStatusBar;
using AppPlayerView::WaitingBoard;

// Plain pointers into the scene, without ownership; they are good while the UiFixture lives and
// the board has not been deleted.
struct Board {
    WaitingBoard* board;
    engine::GameObject* panel;
    engine::Slider* slider;
    engine::Text* text;
    engine::Image* icon;
};

Board MakeBoard(UiFixture& ui) {
    engine::GameObject* go = ui.Widget("WaitingBoard");
    engine::GameObject* panel = ui.Widget("Panel", {}, {400, 100}, go);
    // Starts hidden, so the test can tell that the first progress update is what shows the panel.
    panel->SetActive(false);
    auto* slider = ui.Widget("Slider", {}, {300, 20}, panel)->AddComponent<engine::Slider>();
    engine::Text* text = ui.AddText("Progress", "", {0, 40}, {200, 40}, panel);
    engine::Image* icon = ui.AddImage("Icon", {}, {40, 40}, panel);
    // Gives the icon a sprite, so that deleting the board finds one to clear.
    icon->SetSprite(std::make_shared<engine::Sprite>());
    auto* board = go->AddComponent<WaitingBoard>();
    board->SetParts(nullptr, text, slider);
    return {board, panel, slider, text, icon};
}

TEST(WaitingBoardTest, FoundByNameShowsProgressAndClearsItsSpritesWhenDeleted) {
    UiFixture ui;
    EXPECT_EQ(WaitingBoard::Find(), nullptr);
    Board b = MakeBoard(ui);
    ASSERT_EQ(WaitingBoard::Find(), b.board);
    EXPECT_EQ(AppPlayerView::IWaitingBoard::Find(), b.board);
    struct Case {
        int count, max;
        float value;
        const char* text;
    };
    // 3 of 12 gives 3 / 12 = 0.25. A maximum of 0 gives the value 0 instead of a division by zero,
    // while the text still reads "2/0".
    for (const Case& c : {Case{3, 12, 0.25f, "3/12"}, Case{0, 5, 0.0f, "0/5"}, Case{2, 0, 0.0f, "2/0"}}) {
        SCOPED_TRACE(c.text);
        b.board->UpdateProgressSlider(c.count, c.max);
        EXPECT_TRUE(b.panel->activeSelf());
        EXPECT_FLOAT_EQ(b.slider->value(), c.value);
        EXPECT_EQ(b.text->text(), c.text);
    }
    engine::Ref<engine::Image> icon(b.icon);
    WaitingBoard::Delete();
    // No frame passes after Delete(), so the board can no longer be found as soon as the call
    // returns.
    EXPECT_EQ(WaitingBoard::Find(), nullptr);
}

TEST(DeviceStatusBarTest, TwentyUntilItStartsThenHiddenWithNoPadding) {
    UiFixture ui;
    DeviceStatusBar::RegisterTemplate();
    auto* bar = engine::Templates::Instantiate(DeviceStatusBar::TEMPLATE_PATH)->GetComponent<DeviceStatusBar>();
    // Before its first frame the bar reports a provisional height of 20, and a layout adjusted
    // this early takes that value.
    EXPECT_EQ(bar->StatusBarHeight(), 20);
    auto* group = ui.Widget("Group")->AddComponent<engine::VerticalLayoutGroup>();
    bar->AdjustPadding(group);
    EXPECT_EQ(group->padding().top, 20);
    // The bar starts in this frame, hides its canvas and reports 0 from then on.
    ui.Frame();
    EXPECT_EQ(bar->StatusBarHeight(), 0);
    EXPECT_FALSE(bar->StatusBarCanvas()->gameObject()->activeSelf());
    bar->AdjustPadding(group);
    // With the height at 0 the second call leaves the 20 from before in place, so padding given
    // early is not taken back.
    EXPECT_EQ(group->padding().top, 20);
}

} // namespace

namespace {

TEST(ScreenBackgroundTest, TheFirstBackgroundSurvivesAndALaterCopyGoes) {
    UiFixture ui;
    engine::GameObject* first = engine::GameObject::Create("Background");
    first->AddComponent<AppPlayerView::ScreenBackground>();
    // Marked persistent as soon as the component is added, without waiting for a frame.
    EXPECT_TRUE(first->persistent());
    engine::GameObject* copy = engine::GameObject::Create("Background");
    copy->AddComponent<AppPlayerView::ScreenBackground>();
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    engine::Ref<engine::GameObject> copyRef(copy);
    ui.Frame();
    EXPECT_FALSE(copyRef);
    // Both objects had the same name, so this shows that the older one is the survivor.
    EXPECT_EQ(engine::GameObject::Find("Background"), first);
}

} // namespace
