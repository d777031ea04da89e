/*
 * Checks the time helpers: delta time by kind, conversions between ticks, units and Unix seconds,
 * clock reads, and the wait routines. Tests on the fixture use a manual clock, so the time that
 * passes is the length given to Step. The conversions need no engine and run as plain tests.
 * WaitForUnscaledSeconds and WaitForFixedSeconds count the current delta when they start, take one
 * delta off per later step, and end one step after reaching zero, while WaitForSecondsRealtime
 * compares the time with a deadline.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "foundation/state_and_time/WaitForSecondsRealtime.h"
#include "support/LogCapture.h"

namespace {

using DT = TimeUtil::DeltaTimeType;

// Records the delta time as seen from inside a fixed step, and serves as the component that
// routines are started on.
struct Host : engine::Component {
    std::vector<float> fixedSteps;
    void FixedUpdate() override { fixedSteps.push_back(TimeUtil::GetDeltaTime(DT::DELTA_TIME)); }
};

struct TimeUtilTest : ::testing::Test {
    // Declared before the engine, which takes it at construction, and shared so that a test can
    // still move its base time afterwards.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Engine engine{clock};
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(TimeUtilTest, DeltaTimeByKind) {
    engine.SetTimeScale(0.5f);
    engine.Step(0.1);
    // The frame of 0.1 at half speed gives 0.05. The fixed step of 0.04 and the unscaled 0.1 are
    // not affected by the time scale.
    EXPECT_FLOAT_EQ(TimeUtil::GetDeltaTime(DT::DELTA_TIME), 0.05f);
    EXPECT_FLOAT_EQ(TimeUtil::GetDeltaTime(DT::FIXED_DELTA_TIME), 0.04f);
    EXPECT_FLOAT_EQ(TimeUtil::GetDeltaTime(DT::UNSCALED_DELTA_TIME), 0.1f);
    // Kinds 3 and -1, cast from plain integers, still give a value: 0.3, which is none of the
    // three above.
    EXPECT_FLOAT_EQ(TimeUtil::GetDeltaTime(static_cast<DT>(3)), 0.3f);
    EXPECT_FLOAT_EQ(TimeUtil::GetDeltaTime(static_cast<DT>(-1)), 0.3f);
    // Inside a fixed step the frame step is the fixed step.
    ASSERT_FALSE(host->fixedSteps.empty());
    // The same DELTA_TIME kind that gives 0.05 after the frame gave 0.04 in here.
    EXPECT_FLOAT_EQ(host->fixedSteps.front(), 0.04f);
}

TEST(TimeUtilConversions, TicksAndUnits) {
    // A tick is 100 nanoseconds, so a second has 10,000,000 of them and a millisecond 10,000. One
    // tick short of two seconds still counts as one.
    EXPECT_EQ(TimeUtil::TicksToSeconds(19'999'999), 1);
    EXPECT_EQ(TimeUtil::TicksToSeconds(-19'999'999), -1); // toward zero
    EXPECT_EQ(TimeUtil::TicksToMillis(-15'000), -1);
    EXPECT_EQ(TimeUtil::MillisToTicks(1500), 15'000'000);
    EXPECT_EQ(TimeUtil::DaysToTicks(1), 864'000'000'000);
    EXPECT_EQ(TimeUtil::HoursToTicks(1), 36'000'000'000);
    EXPECT_EQ(TimeUtil::MinutesToTicks(1), 600'000'000);
    EXPECT_EQ(TimeUtil::SecondsToTicks(1), 10'000'000);
    // Exact 64-bit products where a 32-bit product would overflow.
    EXPECT_EQ(TimeUtil::DaysToTicks(10'000'000), 10'000'000LL * 864'000'000'000LL);
    // About 7.2e18 ticks, which still fits below the int64_t limit of about 9.22e18.
    EXPECT_EQ(TimeUtil::HoursToTicks(200'000'000), 200'000'000LL * 36'000'000'000LL);
    EXPECT_EQ(TimeUtil::SecondsToTicks(std::numeric_limits<int32_t>::max()), 2147483647LL * 10'000'000LL);
    // The product would be about 1.86e21 ticks, beyond 64 bits, so the result stops at the limit
    // of int64_t; the negative case stops at the lower limit.
    EXPECT_EQ(TimeUtil::DaysToTicks(std::numeric_limits<int32_t>::max()), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TimeUtil::DaysToTicks(std::numeric_limits<int32_t>::min()), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TimeUtil::SecondsToTicks(-3), -30'000'000);
}

TEST(TimeUtilConversions, SecondsElapsedNeverNegative) {
    EXPECT_FLOAT_EQ(TimeUtil::SecondsElapsed(1.0f, 3.5f), 2.5f);
    EXPECT_EQ(TimeUtil::SecondsElapsed(3.0f, 1.0f), 0.0f);
    // The true difference is twice the largest float and would become infinity; the result is held
    // at the largest float.
    EXPECT_EQ(TimeUtil::SecondsElapsed(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()),
              std::numeric_limits<float>::max());
}

TEST(TimeUtilConversions, UnixSeconds) {
    const int64_t epoch = TimeUtil::UNIX_EPOCH_TICKS;
    EXPECT_EQ(epoch, engine::kUnixEpochTicks);
    EXPECT_EQ(TimeUtil::UnixTimestampToDateTime(0), epoch);
    EXPECT_EQ(TimeUtil::UnixTimestampToDateTime(86400), epoch + TimeUtil::DaysToTicks(1));
    EXPECT_EQ(TimeUtil::DateTimeToUnixTimestamp(epoch + 19'000'000), 1); // 00:00:01.9
    // Half a second before the epoch gives 0 and not -1, so instants less than a second on either
    // side of the epoch share the same timestamp.
    EXPECT_EQ(TimeUtil::DateTimeToUnixTimestamp(epoch - 5'000'000), 0);  // truncated toward zero
    EXPECT_EQ(TimeUtil::DateTimeToUnixTimestamp(TimeUtil::UnixTimestampToDateTime(1'767'225'600)), 1'767'225'600);
}

TEST(TimeUtilConversions, UnixSecondsOutsideTheDateRangeAreClamped) {
    LogCapture log;
    // Multiplying either extreme by the ticks in a second would overflow 64 bits. The results are
    // the two ends of the date range instead: its last tick and tick 0.
    EXPECT_EQ(TimeUtil::UnixTimestampToDateTime(std::numeric_limits<int64_t>::max()), TimeUtil::MAX_DATE_TIME_TICKS);
    EXPECT_EQ(TimeUtil::UnixTimestampToDateTime(std::numeric_limits<int64_t>::min()), 0);
    EXPECT_TRUE(log.Contains("Unix timestamp out of the date-time range"));
}

TEST_F(TimeUtilTest, LocalClockAndPeriod) {
    const int64_t base = TimeUtil::UnixTimestampToDateTime(1'800'000'000);
    // Sets the date the clock starts from, so that the reads below can be compared with exact
    // ticks.
    clock->SetBaseTicks(base);
    EXPECT_EQ(TimeUtil::CurrentTimeInTicks(), base);
    EXPECT_EQ(TimeUtil::CurrentTimeInMilliseconds(), base / 10'000);
    // Both ends of the period are inclusive: now may equal the start or the end. Moving the start
    // one tick later, or the end one tick earlier, puts now outside.
    EXPECT_TRUE(TimeUtil::IsPeriodInner(base, base + 10));
    EXPECT_TRUE(TimeUtil::IsPeriodInner(base - 10, base));
    EXPECT_FALSE(TimeUtil::IsPeriodInner(base + 1, base + 10));
    EXPECT_FALSE(TimeUtil::IsPeriodInner(base - 10, base - 1));
    engine.Step(0.5);
    EXPECT_EQ(TimeUtil::CurrentTimeInTicks(), base + 5'000'000);
}

// Counts the frames (and fixed steps) a wait routine takes; stepping one frame at a time.
struct WaitProbe {
    engine::RoutineHandle handle;
    int frames = 0;
    int fixedSteps = 0;
};

TEST_F(TimeUtilTest, WaitForUnscaledSecondsCountsRealTime) {
    // Gives the engine a current delta of 0.25, which the wait counts as soon as it starts.
    engine.Step(0.25);
    auto h = host->StartRoutine(TimeUtil::WaitForUnscaledSeconds(0.5f));
    ASSERT_TRUE(h.IsRunning()); // 0.25 counted in the start step
    engine.Step(0.25);          // 0 left: waits for one more step
    EXPECT_TRUE(h.IsRunning());
    engine.Step(0.25);
    EXPECT_FALSE(h.IsRunning());

    // With nothing to wait for, the routine ends inside StartRoutine, and the handle that comes
    // back has no value.
    EXPECT_FALSE(host->StartRoutine(TimeUtil::WaitForUnscaledSeconds(0.0f)).HasValue());
    EXPECT_FALSE(host->StartRoutine(TimeUtil::WaitForUnscaledSeconds(-1.0f)).HasValue());
}

TEST_F(TimeUtilTest, WaitForUnscaledSecondsIgnoresTimeScaleAndKeepsCountingWhilePaused) {
    engine.SetTimeScale(0.25f);
    engine.Step(0.25);
    auto h = host->StartRoutine(TimeUtil::WaitForUnscaledSeconds(1.0f));
    // Scaled time stands still from here. A wait that used it would run into the limit of 100
    // frames.
    engine.SetTimeScale(0);
    int frames = 0;
    while (h.IsRunning() && frames < 100) {
        engine.Step(0.25);
        ++frames;
    }
    // 0.25 counted at the start, then 0.25 a frame; the end is seen one step after zero.
    EXPECT_EQ(frames, 4);
}

TEST_F(TimeUtilTest, WaitForFixedSecondsCountsScaledFixedSteps) {
    engine.SetFixedDeltaTime(0.25f);
    int fixedSteps = 0;
    int id = engine.AddFixedStepHook([&] { ++fixedSteps; });
    // Shorter than a fixed step, so none has run yet when the wait starts.
    engine.Step(0.01);
    auto h = host->StartRoutine(TimeUtil::WaitForFixedSeconds(0.5f)); // 0.25 counted at the start
    ASSERT_TRUE(h.IsRunning());
    engine.Step(0.25); // fixed step 1: 0 left, waits again
    EXPECT_EQ(fixedSteps, 1);
    EXPECT_TRUE(h.IsRunning());
    engine.Step(0.25); // fixed step 2: ends
    EXPECT_EQ(fixedSteps, 2);
    EXPECT_FALSE(h.IsRunning());

    // At half speed each fixed step counts half its length.
    engine.SetTimeScale(0.5f);
    fixedSteps = 0;
    h = host->StartRoutine(TimeUtil::WaitForFixedSeconds(0.25f)); // 0.125 at the start
    int frames = 0;
    while (h.IsRunning() && frames < 100) {
        engine.Step(0.25);
        ++frames;
    }
    // After the start 0.125 is left: the first fixed step takes it to 0 and the second ends the
    // wait. Frames are not compared, because at half speed it takes two of them to fill one fixed
    // step.
    EXPECT_EQ(fixedSteps, 2);
    // The hook refers to a local variable, so it has to be gone before the test returns, as the
    // engine lives on until the fixture is destroyed.
    engine.RemoveFixedStepHook(id);
}

TEST_F(TimeUtilTest, WaitForFixedSecondsHoldsWhilePaused) {
    engine.Step(0.04);
    // The 0.04 counted at the start leaves 0, so a single further fixed step would end the wait.
    // At time scale 0 none comes, however many frames pass.
    auto h = host->StartRoutine(TimeUtil::WaitForFixedSeconds(0.04f));
    engine.SetTimeScale(0);
    engine.StepFrames(20, 0.04);
    EXPECT_TRUE(h.IsRunning());
    engine.SetTimeScale(1);
    engine.Step(0.04);
    EXPECT_FALSE(h.IsRunning());
}

// Starts a routine from its own Update in a chosen frame.
struct UpdateStarter : engine::Component {
    int64_t startFrame = 0;
    // Has to be set before startFrame comes round, since calling an empty std::function throws.
    std::function<engine::Routine()> make;
    void Update() override {
        if (engine::Time::frameCount() == startFrame) StartRoutine(make());
    }
};

// The wait is taken by value, so it lives in this routine while it is suspended. endFrame is a
// reference and must outlive the routine.
engine::Routine RecordEnd(engine::Routine wait, int64_t& endFrame) {
    co_await wait;
    endFrame = engine::Time::frameCount();
}

TEST_F(TimeUtilTest, WaitForUnscaledSecondsStartedFromAnUpdateCountsThatFrameFirst) {
    // 0.25 counted in frame 2's Update, 0.25 in frame 3, and the end seen in frame 4; a wait
    // started between frames 5 and 6 ends in frame 7 the same way.
    int64_t fromUpdate = -1, betweenFrames = -1;
    // This is frame 1; the starter is created after it, so frame 2 is the first one whose Update
    // it can see.
    engine.Step(0.25);
    auto* starter = engine::GameObject::Create("starter")->AddComponent<UpdateStarter>();
    starter->startFrame = 2;
    starter->make = [&] { return RecordEnd(TimeUtil::WaitForUnscaledSeconds(0.5f), fromUpdate); };
    engine.StepFrames(4, 0.25);
    EXPECT_EQ(fromUpdate, 4);
    ASSERT_EQ(engine::Time::frameCount(), 5);
    // The last delta, that of frame 5, counts at once and leaves 0.25. Frame 6 takes it to 0 and
    // frame 7 ends the wait.
    host->StartRoutine(RecordEnd(TimeUtil::WaitForUnscaledSeconds(0.5f), betweenFrames));
    engine.StepFrames(4, 0.25);
    EXPECT_EQ(betweenFrames, 7);
}

engine::Routine WaitRealtime(float seconds, int& resumedFrame) {
    co_await WaitForSecondsRealtime(seconds);
    resumedFrame = static_cast<int>(engine::Time::frameCount());
}

TEST_F(TimeUtilTest, WaitForSecondsRealtimeResumesWhenTheDeadlineIsReached) {
    engine.Step(0.25); // frame 1, real time 0.25
    // The deadline is fixed at construction: real time 0.25 plus 0.5 gives 0.75. It is an absolute
    // time, not a remainder that counts down.
    WaitForSecondsRealtime w(0.5f);
    EXPECT_FLOAT_EQ(w.waitTime, 0.75f);
    EXPECT_TRUE(w.KeepWaiting());

    int resumed = -1;
    engine.SetTimeScale(0);
    host->StartRoutine(WaitRealtime(0.5f, resumed));
    engine.Step(0.25); // 0.5
    EXPECT_EQ(resumed, -1);
    engine.Step(0.25); // 0.75: deadline reached exactly
    // Frame 3 is the one at 0.75. Equality is enough to resume, without the extra step that the
    // counting waits need, and time scale 0 makes no difference.
    EXPECT_EQ(resumed, 3);
}

} // namespace
