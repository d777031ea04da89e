/*
 * Steps a TextCountUp by hand through frames of 1/30 s and checks the numbers it passes to its
 * callback. Amounts are queued or set first, the Frames helper collects what is shown, and the
 * state the counter reports afterwards is compared with that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/maths/DoubleUtils.h"
#include "ui/hud_widgets/TextCountUp.h"

using PlayerView::TextCountUp;

namespace {

// The values shown over `frames` frames of 1/30 s.
std::vector<double> Frames(TextCountUp& counter, int frames) {
    std::vector<double> shown;
    // The callback does not run on every frame: once the count has ended nothing is pushed, so the
    // result can be shorter than `frames`.
    for (int i = 0; i < frames; ++i) counter.Frame(1.0f / 30.0f, [&](double v) { shown.push_back(v); });
    return shown;
}

TEST(TextCountUpTest, AmountsQueuedInOneFrameMakeOneCount) {
    TextCountUp counter;
    counter.Queue(10);
    counter.Queue(5);
    EXPECT_TRUE(counter.IsAnimating());
    const std::vector<double> shown = Frames(counter, 8);
    // 0.13 s at 30 frames a second: four eased steps from 0, then the target.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 15);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GT(shown[i], shown[i - 1]);
    // One frame is 1/30 of a second out of 0.13 s, so a straight line would stand at about 3.85
    // here.
    EXPECT_GT(shown[1], 15 * (1.0 / 30 / 0.13)); // eased out: ahead of a straight line
    EXPECT_FALSE(counter.IsAnimating());
    EXPECT_EQ(counter.CurrentValue(), 15);
}

TEST(TextCountUpTest, SumsAreOverflowCheckedAndValuesClamped) {
    const double max = Pellworks::DoubleUtils::MAX_VALUE;
    TextCountUp counter;
    counter.Queue(max);
    counter.Queue(max);
    const std::vector<double> shown = Frames(counter, 8);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), max);
    for (double v : shown) EXPECT_TRUE(std::isfinite(v));
    counter.Set(-3, false);
    EXPECT_EQ(counter.CurrentValue(), 0);
    EXPECT_EQ(TextCountUp::Format(counter.CurrentValue()), "0");
    EXPECT_EQ(TextCountUp::Format(1234.9), "1.23K");
}

TEST(TextCountUpTest, SetWithClearQueueDropsTheQueueAndEndsTheCount) {
    TextCountUp counter;
    counter.Queue(100);
    // Two frames are 0.067 s of a 0.13 s count, so it is still running when the 50 is queued.
    Frames(counter, 2);
    counter.Queue(50);
    counter.Set(7, true);
    EXPECT_FALSE(counter.IsAnimating());
    EXPECT_TRUE(Frames(counter, 5).empty());
    EXPECT_EQ(counter.CurrentValue(), 7);
}

} // namespace
