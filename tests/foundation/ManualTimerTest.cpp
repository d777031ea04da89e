/*
 * Checks a countdown timer that is advanced by hand through tick, and the routine that advances it
 * from the engine's frames. A tick returns true just once, when the time runs out, after which the
 * timer is idle. Normal timers stop at 0, while overable ones keep counting below it. The routine
 * tests use a small component and fixed steps of 0.25 s, which floats hold exactly, to pin down
 * the frame in which each tick falls.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/scene/EngineUtils.h"
#include "foundation/state_and_time/ManualTimer.h"

namespace {

TEST(ManualTimerTest, RunsOutExactlyOnce) {
    ManualTimer t(1.0f, false);
    EXPECT_FALSE(t.Idle());
    EXPECT_FALSE(t.tick(0.4f));
    EXPECT_FALSE(t.tick(0.4f));
    // 1.0 less three ticks of 0.4 would be -0.2; a normal timer is held at 0.
    EXPECT_TRUE(t.tick(0.4f));
    EXPECT_EQ(t.timeRemaining(), 0.0f);
    EXPECT_TRUE(t.Idle());
    EXPECT_FALSE(t.tick(0.4f));
    EXPECT_EQ(t.timeRemaining(), 0.0f);
}

TEST(ManualTimerTest, OverableKeepsCountingBelowZeroAndReportsOnce) {
    // A lone bool picks the constructor for an overable timer, which starts idle until set; a lone
    // float, as in later tests, starts a normal timer with that duration.
    ManualTimer t(true);
    EXPECT_TRUE(t.Idle());
    t.set(1.0f);
    EXPECT_FALSE(t.tick(0.4f));
    EXPECT_FALSE(t.tick(0.4f));
    EXPECT_TRUE(t.tick(0.4f));
    EXPECT_NEAR(t.timeRemaining(), -0.2f, 1e-6f);
    EXPECT_FALSE(t.tick(0.4f));
    EXPECT_NEAR(t.timeRemaining(), -0.6f, 1e-6f);
    EXPECT_TRUE(t.Idle());
}

TEST(ManualTimerTest, TwoArgumentConstructorNeverMakesAnOverableTimer) {
    ManualTimer a(1.0f, true), b(1.0f, false);
    EXPECT_FALSE(a.overable());
    // Both timers give false, false, true, false, so the second argument makes no difference to
    // the countdown.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.tick(0.4f), b.tick(0.4f)) << i;
    EXPECT_EQ(a.timeRemaining(), b.timeRemaining());
    EXPECT_EQ(a.timeRemaining(), 0.0f);
}

TEST(ManualTimerTest, EndKeepsOverableRemainingTime) {
    ManualTimer over(true);
    over.set(1.0f);
    over.tick(0.5f);
    over.end();
    EXPECT_TRUE(over.Idle());
    EXPECT_EQ(over.timeRemaining(), 0.5f);
    // Ended by hand, it never reports running out.
    EXPECT_FALSE(over.tick(1.0f));
    // The time still moves, from 0.5 to -0.5, although the timer is idle.
    EXPECT_EQ(over.timeRemaining(), -0.5f);

    ManualTimer normal(1.0f);
    normal.tick(0.5f);
    normal.end();
    EXPECT_TRUE(normal.Idle());
    EXPECT_EQ(normal.timeRemaining(), 0.0f);
}

TEST(ManualTimerTest, IdleDefaultTimerNeverTicks) {
    ManualTimer t;
    EXPECT_TRUE(t.Idle());
    EXPECT_FALSE(t.tick(1.0f));
    EXPECT_EQ(t.timeRemaining(), 0.0f);
    // With no duration set, progress reads as complete instead of dividing by zero.
    EXPECT_EQ(t.normalizedProgress(), 1.0f);
}

TEST(ManualTimerTest, ProgressAndReadouts) {
    ManualTimer zero(0.0f);
    EXPECT_EQ(zero.normalizedProgress(), 1.0f);
    ManualTimer t(2.0f);
    t.tick(1.5f);
    // Progress is elapsed time over duration: 1.5 of 2.0.
    EXPECT_FLOAT_EQ(t.normalizedProgress(), 0.75f);
    EXPECT_FLOAT_EQ(t.timeElapsed(), 1.5f);
    EXPECT_FLOAT_EQ(t.originalTimeSet(), 2.0f);
    t.reset();
    EXPECT_EQ(t.timeRemaining(), 2.0f);
    EXPECT_EQ(t.normalizedProgress(), 0.0f);

    ManualTimer over(true);
    over.set(1.0f);
    over.tick(1.5f);
    EXPECT_EQ(over.normalizedProgress(), 1.0f); // clamped despite the overshoot
}

TEST(ManualTimerTest, AddAndClampStaysInsideDurationAndRestartsOnlyAboveZero) {
    ManualTimer t(2.0f);
    // 2 + 5 is cut to the duration of 2, and 2 - 10 is raised to 0.
    t.addAndClamp(5.0f);
    EXPECT_EQ(t.timeRemaining(), 2.0f);
    t.addAndClamp(-10.0f);
    EXPECT_EQ(t.timeRemaining(), 0.0f);
    EXPECT_FALSE(t.Idle()); // at exactly 0 the flag is unchanged

    t.tick(0.1f); // runs out
    EXPECT_TRUE(t.Idle());
    t.addAndClamp(0.0f);
    EXPECT_TRUE(t.Idle());
    t.addAndClamp(0.5f);
    EXPECT_FALSE(t.Idle());
    EXPECT_EQ(t.timeRemaining(), 0.5f);
    // Landing exactly on 0 counts as running out for a tick, unlike for addAndClamp above.
    EXPECT_TRUE(t.tick(0.5f));
}

// Setting a new time must not turn one kind of timer into the other.
TEST(ManualTimerTest, SetKeepsOverableFlag) {
    ManualTimer over(true);
    over.set(0.5f);
    EXPECT_TRUE(over.overable());
    ManualTimer normal(1.0f);
    normal.set(0.5f);
    EXPECT_FALSE(normal.overable());
}

// Starts the timer's routine from Update in a chosen frame and notes the frame in which it
// finished. The timer is borrowed and must be set before startFrame comes; the default of -1 keeps
// Update from starting anything.
struct Host : engine::Component {
    ManualTimer* timer = nullptr;
    int64_t startFrame = -1;
    int64_t endFrame = -1;
    engine::Routine TickAndRecord() {
        co_await timer->tickUntilEndUnscaled();
        // Runs once the awaited routine has ended, so it records the frame of the last tick.
        endFrame = engine::Time::frameCount();
    }
    void Update() override {
        if (engine::Time::frameCount() == startFrame) StartRoutine(TickAndRecord());
    }
};

TEST(ManualTimerTest, TickUntilEndUnscaledRunsOnRealTimeWhilePaused) {
    engine::Engine engine;
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    // Scaled time stands still from here on, so any progress must come from real time.
    engine.SetTimeScale(0);
    // Gives the current frame a real step of 0.25 s, which the start call below then uses.
    engine.Step(0.25);
    ManualTimer t(1.0f);
    // The first tick happens inside the start call with the current frame's real step.
    engine::RoutineHandle h = host->StartRoutine(t.tickUntilEndUnscaled());
    EXPECT_TRUE(h.IsRunning());
    EXPECT_FLOAT_EQ(t.timeRemaining(), 0.75f);
    engine.StepFrames(2, 0.25);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_FLOAT_EQ(t.timeRemaining(), 0.25f);
    engine.Step(0.25);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(t.Idle());

    // An idle timer ends the routine at once.
    EXPECT_FALSE(host->StartRoutine(t.tickUntilEndUnscaled()).HasValue());
}

TEST(ManualTimerTest, TickUntilEndUnscaledStartedFromAnUpdateTicksOncePerFrameFromThere) {
    // Ticked in frame 2's Update, then in frames 3 and 4, where 0.75 s have run out.
    engine::Engine engine;
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    ManualTimer t(0.75f);
    host->timer = &t;
    host->startFrame = 2;
    engine.Step(0.25);
    engine.Step(0.25);
    // One tick, not two: the start inside Update used up frame 2's step, and the routine isn't
    // resumed again in that frame.
    EXPECT_FLOAT_EQ(t.timeRemaining(), 0.5f);
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(t.timeRemaining(), 0.25f);
    // Runs on to frame 6, past the end, so that endFrame shows the finish was noted in frame 4
    // itself.
    engine.StepFrames(3, 0.25);
    EXPECT_EQ(host->endFrame, 4);
    EXPECT_TRUE(t.Idle());
}

} // namespace
