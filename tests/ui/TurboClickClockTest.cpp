/*
 * Checks the schedule of a held press on a TurboClickClock, with times in seconds passed in by the
 * test instead of read from a real clock. A press starts the schedule, Poll tells whether a repeat
 * is due at the given time, and a release or sliding out stops the repeats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ui/hud_widgets/TurboClickClock.h"

using PlayerView::TurboClickClock;

namespace {

// Holds from t = 0 for `seconds`, polling every millisecond; the times of the repeats.
std::vector<double> Hold(TurboClickClock& clock, float seconds) {
    std::vector<double> at;
    clock.PointerDown(0);
    // Adding 0.5 rounds to the nearest millisecond, as a float product may land just below the
    // whole number and lose its last poll.
    for (int i = 1; i <= static_cast<int>(seconds * 1000 + 0.5f); ++i) {
        const double now = i / 1000.0;
        if (clock.Poll(now)) at.push_back(now);
    }
    clock.PointerUp();
    return at;
}

TEST(TurboClickClockTest, RepeatsComeAfterTheDelayThenSoonerEachTime) {
    TurboClickClock clock;
    EXPECT_TRUE(Hold(clock, 0.14f).empty()); // a tap raises nothing
    const std::vector<double> held = Hold(clock, 1.2f);
    ASSERT_EQ(held.size(), 2u);
    EXPECT_NEAR(held[0], 0.15, 0.0011);
    EXPECT_NEAR(held[1], 1.13, 0.0021); // each repeat polled up to 1 ms late
    EXPECT_EQ(clock.ClickCounter, 2);
    EXPECT_FALSE(clock.Poll(5)); // released
}

TEST(TurboClickClockTest, TheIntervalShrinksToItsFloor) {
    TurboClickClock clock;
    clock.PointerDown(0);
    ASSERT_TRUE(clock.Poll(0.15f));
    double at = 0.15f;
    for (int n = 1; n <= 60; ++n) {
        // The gap is 0.98 s after repeat 1 and 0.8 s after repeat 10. From repeat 50 on the floor
        // of 0.0005 s applies, so 60 rounds cover both parts.
        const double expected = std::max(1.0f - 0.02f * static_cast<float>(n), 0.0005f);
        EXPECT_NEAR(clock.NextTurboClickTime() - at, expected, 1e-4f) << "after repeat " << n;
        at = clock.NextTurboClickTime();
        ASSERT_TRUE(clock.Poll(at));
    }
}

TEST(TurboClickClockTest, ShortIntervalsRepeatOnEveryFrameAfterTheFirst) {
    TurboClickClock clock;
    clock.CLICK_INTERVAL = 0.01f;
    clock.PointerDown(0);
    int repeats = 0;
    for (int frame = 1; frame <= 10; ++frame) repeats += clock.Poll(frame / 30.0) ? 1 : 0;
    // Poll answers yes or no, so a frame of 33 ms gives one repeat although the interval is set to
    // 10 ms.
    EXPECT_EQ(repeats, 10 - 4); // from 0.1667 s (frame 5) on
}

TEST(TurboClickClockTest, SlidingOutPausesAndSlidingBackInStartsOver) {
    TurboClickClock clock;
    clock.PointerDown(0);
    EXPECT_TRUE(clock.Poll(0.2f));
    clock.PointerExit();
    EXPECT_FALSE(clock.Poll(3));
    clock.PointerEnter(3);
    EXPECT_EQ(clock.ClickCounter, 0);
    EXPECT_FALSE(clock.Poll(3.1f));
    EXPECT_TRUE(clock.Poll(3.15f));
    // The gap is 0.98 s again and not 0.96 s, because the re-entry also restarted the shrinking.
    EXPECT_NEAR(clock.NextTurboClickTime(), 3.15f + 0.98f, 1e-4f);
    clock.PointerUp();
    clock.PointerEnter(4); // not pressed: no effect
    EXPECT_FALSE(clock.Poll(10));
}

} // namespace
