/*
 * Checks server time against a clock moved by hand: the device clock answers until the first sync,
 * and afterwards the last server time plus elapsed real seconds does.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/context/ServerTime.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "foundation/state_and_time/TimeUtil.h"

namespace {
constexpr int64_t kT = 1'800'000'000; // seconds since 1970
int64_t Ticks(int64_t unixSeconds) { return TimeUtil::UnixTimestampToDateTime(unixSeconds); }
} // namespace

TEST(ServerTime, DeviceClockUntilTheFirstReplyThenServerPlusRealTime) {
    auto clock = std::make_shared<engine::ManualClock>();
    clock->SetBaseTicks(Ticks(1'700'000'000));
    engine::Engine engine(clock);
    App::ServerTime st;
    EXPECT_FALSE(st.ServerTimeNowOrNull());
    EXPECT_EQ(st.GameTime(), 1'700'000'000);
    EXPECT_EQ(st.GameTime(), st.ClientTime());

    // Synchronised at real time 0.6 s; the truncations of the two readings decide the result.
    clock->Advance(0.6);
    st.SyncTime(Ticks(kT));
    // Each reading is cut to whole seconds before subtracting. Cutting the difference of 10.7
    // instead would give 10, not 11.
    clock->Advance(10.7); // real time 11.3: 11 - 0
    EXPECT_EQ(st.ServerTimeNowOrNull(), kT + 11);
    EXPECT_EQ(st.GameTime(), kT + 11);
    EXPECT_EQ(st.GetBestTimeAvailable(), kT + 11);
    EXPECT_EQ(st.ServerDateTime(), Ticks(kT + 11));

    clock->Advance(0.3); // synchronised again at 11.6
    st.SyncTime(Ticks(kT + 100));
    // The new sync replaces the old base: 11.6 counts as 11 and 22.3 as 22, so 11 seconds are
    // added to kT + 100.
    clock->Advance(10.7); // 22.3: 22 - 11
    EXPECT_EQ(st.GameTime(), kT + 111);
}

TEST(ServerTime, TimeScaleAndPauseDoNotStopIt) {
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine(clock);
    App::ServerTime st;
    st.SyncTime(Ticks(kT));
    engine.SetTimeScale(0);
    // Six frames of 0.5 s make 3 real seconds, although scaled time stands still.
    engine.StepFrames(6, 0.5);
    EXPECT_EQ(st.GameTime(), kT + 3);
}
