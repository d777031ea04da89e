/*
 * Drives the fading overlay and the animated number counter through real engine frames of 1/30 s
 * and checks what they show on the way and at the end. Each fixture builds its widget on the UI
 * fixture's canvas; a test starts an animation, steps a set number of frames and reads the result.
 * The frame counts are chosen to land inside or just past a delay or duration, so changing a
 * duration means recounting the frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/maths/DoubleUtils.h"
#include "support/UiFixture.h"
#include "ui/hud_widgets/AnimatedTextCounter.h"
#include "ui/hud_widgets/CanvasGroupAlphaFading.h"

using engine::CanvasGroup;
using engine::GameObject;
using PlayerView::AnimatedTextCounter;
using PlayerView::CanvasGroupAlphaFading;

namespace {

struct FadeTest : ::testing::Test, UiFixture {
    engine::Image* overlay = AddImage("overlay", {0, 0}, {750, 1334});
    CanvasGroup* group = overlay->gameObject()->AddComponent<CanvasGroup>();
    CanvasGroupAlphaFading* fade = overlay->gameObject()->AddComponent<CanvasGroupAlphaFading>();
};

TEST_F(FadeTest, AFadeOutRunsWhileThePausedGameWaitsAndEndsWithTheImageDisabled) {
    // The fade has to advance on unscaled time, since scaled time stands still here.
    engine.SetTimeScale(0);
    engine::RoutineHandle running = fade->AnimateToTransparent(0.5f, 0.2f);
    EXPECT_TRUE(running.IsRunning());
    Frame(6); // the delay
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    // 9 frames are 0.3 s of the 0.5 s fade, so alpha is strictly between 1 and 0.
    Frame(9);
    EXPECT_GT(group->alpha(), 0);
    EXPECT_LT(group->alpha(), 1);
    EXPECT_TRUE(fade->IsAnimating());
    EXPECT_GT(fade->TimeRemaining(), 0);
    // 23 frames in all are about 0.77 s, past the 0.7 s of delay and fade.
    Frame(8);
    EXPECT_TRUE(fade->IsTransparent());
    EXPECT_FALSE(overlay->enabled());
    EXPECT_FALSE(fade->IsAnimating());
    EXPECT_FALSE(running.IsRunning());
    // Back in: the image shows again from the start of the fade.
    fade->AnimateToBlack(0.2f, 0);
    EXPECT_TRUE(overlay->enabled());
    Frame(8);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(FadeTest, AnInactiveObjectGetsNoFadeAndKeepsItsAlpha) {
    group->SetAlpha(0.6f);
    overlay->gameObject()->SetActive(false);
    // A refused fade returns an empty handle, so callers must check it before waiting on it.
    EXPECT_FALSE(fade->AnimateToTransparent(0.3f, 0).HasValue());
    EXPECT_FLOAT_EQ(group->alpha(), 0.6f);
    overlay->gameObject()->SetActive(true);
    fade->AnimateToTransparent(1, 0);
    Frame(3);
    fade->SetTransparent(false); // stops the fade
    // A fade still running would have pulled alpha below 1 during these frames.
    Frame(10);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(overlay->enabled());
    fade->SetTransparent(true);
    EXPECT_TRUE(fade->IsTransparent());
    EXPECT_FALSE(overlay->enabled());
}

struct CounterTest : ::testing::Test, UiFixture {
    engine::Text* text = AddText("coins", "0");
    AnimatedTextCounter* counter = text->gameObject()->AddComponent<AnimatedTextCounter>();
    std::vector<std::string> shown; // the text after each change
    // Records the text as it stands at each notification, so the tests see the steps between as
    // well as the final value.
    CounterTest() {
        counter->OnChanged.Subscribe([this] { shown.push_back(text->text()); });
    }
};

TEST_F(CounterTest, TwoAmountsQueuedInOneFrameCountOnceToTheirSum) {
    counter->Queue(10);
    counter->Queue(5);
    EXPECT_TRUE(counter->IsAnimating());
    Frame(10);
    // 0.13 s at 30 frames a second: five values, the last the sum; none stops at 10.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.back(), "15");
    EXPECT_EQ(text->text(), "15");
    EXPECT_FALSE(counter->IsAnimating());
    for (size_t i = 0; i + 1 < shown.size(); ++i) EXPECT_LT(std::stod(shown[i]), std::stod(shown[i + 1]));
}

TEST_F(CounterTest, SumsBeyondTheDoubleRangeStayFiniteAndSetClampsAndCanBeSilent) {
    const double max = Pellworks::DoubleUtils::MAX_VALUE;
    counter->Set(max, true, true);
    // The last argument silences the notification, so nothing was recorded.
    EXPECT_TRUE(shown.empty());
    counter->Queue(max);
    counter->Queue(max);
    Frame(10);
    // Adding the queued amounts plainly would give infinity; the counter stops at the largest
    // value instead.
    EXPECT_EQ(counter->CurrentValue(), max);
    EXPECT_FALSE(counter->IsAnimating());
    counter->Set(-3, false, false);
    EXPECT_EQ(text->text(), "0");
    EXPECT_EQ(shown.back(), "0");
    // A count under way ends when the queue is cleared.
    counter->Queue(100);
    // 2 frames are about 0.07 s, so the count to 100 is still under way when it is cut off.
    Frame(2);
    counter->Set(7, true, false);
    // Taken after the set, so its own notification is included and further growth could only come
    // from the dropped count.
    const size_t changes = shown.size();
    Frame(10);
    EXPECT_EQ(shown.size(), changes);
    EXPECT_EQ(text->text(), "7");
}

TEST_F(CounterTest, QueuedAmountsWaitWhileTheCounterIsDisabled) {
    counter->SetEnabled(false);
    counter->Queue(4);
    Frame(10);
    // The amount is kept but not shown until the component runs again.
    EXPECT_TRUE(shown.empty());
    counter->SetEnabled(true);
    Frame(10);
    EXPECT_EQ(text->text(), "4");
}

} // namespace
