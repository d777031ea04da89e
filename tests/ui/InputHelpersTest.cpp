/*
 * Checks small input and scrolling helpers by calling them directly with plain numbers and flags,
 * without a UI scene. Back navigation is fed one call per frame and answers through pushed actions
 * or the event bus. The drag threshold, the HUD scale and the scroll settling are pure
 * calculations, checked at ordinary values and at their limits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/ConfigUi.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/input/BackNavigation.h"
#include "ui/input/HudScaler.h"
#include "ui/scroll/FixedScrollSettle.h"

using namespace AppPlayerView;

namespace {

struct BackKeyTest : ::testing::Test {
    std::shared_ptr<EventBus> bus = std::make_shared<EventBus>();
    BackNavigation back;
    std::vector<std::string> seen;

    BackKeyTest() {
        Binder::SetEventBus(bus);
        bus->OnNavigateBack().Subscribe([this] { seen.push_back("NavigateBack"); });
    }
    ~BackKeyTest() override { Binder::ClearAll(); }
    // Down in one frame, held for `held` frames, up in the next.
    void Press(int held, bool inputEnabled) {
        // The flags are key down, key up and input enabled. With `held` at zero the release comes
        // in the very next frame.
        back.Frame(true, false, inputEnabled);
        for (int i = 0; i < held; ++i) back.Frame(false, false, inputEnabled);
        back.Frame(false, true, inputEnabled);
    }
};

TEST_F(BackKeyTest, APressCountsOnceOnRelease) {
    back.Frame(true, false, true);
    EXPECT_EQ(back.BackButtonState(), 1);
    for (int i = 0; i < 5; ++i) back.Frame(false, false, true);
    EXPECT_TRUE(seen.empty());
    back.Frame(false, true, true);
    EXPECT_EQ(seen, std::vector<std::string>{"NavigateBack"});
    back.Frame(false, true, true); // a release without a press
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(BackKeyTest, TheTopActionTakesTheKeyOnlyWhileInputIsEnabled) {
    back.PushBackNavigationListener([this] { seen.push_back("first"); });
    back.PushBackNavigationListener([this] { seen.push_back("top"); });
    Press(2, true);
    Press(0, true); // the action stays on the stack
    // With input disabled the press goes to the bus and the stack is left alone. "top" is
    // therefore still there to be popped, which uncovers "first" for the last press.
    Press(1, false);
    back.PopBackNavigationListener();
    Press(1, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"top", "top", "NavigateBack", "first"}));
}

TEST_F(BackKeyTest, WithoutABusTheKeyDoesNothing) {
    Binder::ClearAll();
    Press(1, true);
    EXPECT_TRUE(seen.empty());
}

TEST(DragThresholdTest, ATenthOfAnInchOrSevenPixels) {
    EXPECT_EQ(DragThreshold::Pixels(160), 16);
    EXPECT_EQ(DragThreshold::Pixels(0), 7);
    EXPECT_EQ(DragThreshold::Pixels(-1), 7);
    // 445 / 10 is 44.5, which comes out as 44 and not 45. Zero and negative densities take the
    // fallback of 7.
    EXPECT_EQ(DragThreshold::Pixels(445), 44);
}

TEST(HudScalerTest, ScaleFollowsTheAspectBetweenTheTwoRatios) {
    const float def = 9.0f / 16, min = 0.45f;
    EXPECT_FLOAT_EQ(HudScaler::GetScale(def, def, 1, min, 0.85f), 1);
    EXPECT_FLOAT_EQ(HudScaler::GetScale(0.3f, def, 1, min, 0.85f), 0.85f); // clamped
    // 0.50625 lies halfway between 0.45 and 0.5625, so the fraction is one half. Below the lower
    // ratio the scale stays at its minimum.
    EXPECT_NEAR(HudScaler::GetFraction(0.50625f, def, min), 0.5f, 1e-5f);
    // The shipped configuration has one ratio for both: the default scale.
    EXPECT_FLOAT_EQ(HudScaler::GetScale(0.3f), App::ConfigUi::DefaultScale);
    EXPECT_FLOAT_EQ(HudScaler::GetFraction(2.0f), 1);
    EXPECT_FLOAT_EQ(HudScaler::GetScale(), App::ConfigUi::DefaultScale); // no menu camera yet
}

TEST(FixedScrollSettleTest, SettlesOnTheNearerBoundary) {
    struct Case {
        float p, expected; // item extent 100, frame 0.1 s: the move is the gap itself
    };
    // At 70 the boundary at 100 is nearer, so the step is +30; at 230 it is 200, so the step is
    // -30. Exactly halfway, at 50, the step goes back to 0.
    const Case cases[] = {{30, -30}, {50, -50}, {70, 30}, {-30, 30}, {-70, -30}, {230, -30}, {0, 0}};
    for (const Case& c : cases) EXPECT_NEAR(FixedScrollSettle::Step(c.p, 100, 0.1f), c.expected, 1e-4f) << c.p;
    // Without an item extent there are no boundaries to settle on, so the step is zero.
    EXPECT_EQ(FixedScrollSettle::Step(70, 0, 0.1f), 0);
}

} // namespace
