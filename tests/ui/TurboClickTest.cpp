#include <gtest/gtest.h>

#include "support/UiFixture.h"
#include "ui/hud_widgets/TurboClick.h"

using engine::Vector2;
using PlayerView::TurboClick;

namespace {

struct TurboClickTest : ::testing::Test, UiFixture {
    int clicks = 0;
    int repeats = 0;
    engine::Button* button = AddButton("cell", {0, 0}, {200, 200}, nullptr, &clicks);
    TurboClick* turbo = button->gameObject()->AddComponent<TurboClick>();

    TurboClickTest() {
        turbo->OnClick.Subscribe([this] { ++repeats; });
    }
};

TEST_F(TurboClickTest, ATapRaisesNoRepeatAndAHoldRepeatsFasterAndFaster) {
    Click(button);
    EXPECT_EQ(repeats, 0);
    EXPECT_EQ(clicks, 1);
    Hold(button, 1.2); // repeats 0.15 s after the press and 0.98 s after that
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(turbo->ClickCounter(), 2);
    EXPECT_EQ(clicks, 2); // the release still clicks the button once
    Frame(60);
    EXPECT_EQ(repeats, 2);
}

TEST_F(TurboClickTest, AShortIntervalRepeatsOnEveryFrameAfterTheFirstRepeat) {
    turbo->SetCLICK_INTERVAL(0.01f);
    Hold(button, 1.0); // 30 frames down: a repeat in each from 0.167 s after the press on
    EXPECT_EQ(repeats, 30 - 5);
    // The game's pause does not stop it.
    engine.SetTimeScale(0);
    repeats = 0;
    Hold(button, 1.0);
    EXPECT_EQ(repeats, 25);
}

TEST_F(TurboClickTest, SlidingOutPausesTheRepeatsAndSlidingBackInStartsOver) {
    const Vector2 in = CenterOf(button), out{20, 20};
    input->PointerDown(in, 0);
    input->PointerMove(out, 3); // out before the first repeat
    input->PointerMove(in, 40); // back in: 0.15 s again
    input->PointerUp(in, 46);
    Frame(40);
    EXPECT_EQ(repeats, 0);
    Frame(4);
    EXPECT_EQ(repeats, 0); // 0.133 s since the re-entry
    Frame(3);
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(turbo->ClickCounter(), 1);
}

TEST_F(TurboClickTest, WithoutAButtonNothingRepeats) {
    engine::Image* plain = AddImage("plain", {0, 300}, {200, 200});
    auto* lone = plain->gameObject()->AddComponent<TurboClick>();
    int n = 0;
    lone->OnClick.Subscribe([&] { ++n; });
    Hold(plain, 2.0);
    EXPECT_EQ(n, 0);
}

} // namespace
