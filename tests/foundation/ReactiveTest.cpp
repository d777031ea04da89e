/*
 * Drives timers and subjects by hand and records every callback. Time moves only through
 * engine.Step, and timers that have come due run within that step. A Disposable ends a timer or
 * subscription early, and destroying its owner does the same. Dropping the handle ends nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/reactive/Subject.h"
#include "foundation/reactive/Timers.h"

using engine::GameObject;
using Reactive::Disposable;
using Reactive::Subject;
using Reactive::TimeMode;
using Reactive::Timers;
using Reactive::Unit;

namespace {

struct TimersTest : ::testing::Test {
    std::vector<std::string> calls; // outlives the engine and the callbacks it holds
    engine::Engine engine;
    GameObject* owner = GameObject::Create("owner");

    // The frames (from 1) in which something was called.
    std::vector<int> Frames(int frames, double step) {
        std::vector<int> at;
        for (int i = 1; i <= frames; ++i) {
            const size_t before = calls.size();
            engine.Step(step);
            // A frame is listed once per call, so two calls in the same frame would show up twice.
            for (size_t n = before; n < calls.size(); ++n) at.push_back(i);
        }
        return at;
    }
};

TEST_F(TimersTest, ADelayedCallRunsOnceInTheFrameItIsDue) {
    Disposable d = Timers::After(1.0f, owner, [this] { calls.push_back("once"); });
    EXPECT_FALSE(d.IsDisposed());
    // Four steps of 0.25 make exactly 1 second, so frame 4 is due. The two extra frames show that
    // it does not run again.
    EXPECT_EQ(Frames(6, 0.25), std::vector<int>{4});
    EXPECT_TRUE(d.IsDisposed()); // fired
    // Disposing after the timer has fired must do no harm, and nothing may stay registered.
    d.Dispose();
    EXPECT_EQ(Timers::Instance()->Count(), 0u);
}

TEST_F(TimersTest, DisposedOrOwnerDestroyedNeverCallsButAnInactiveOwnerDoes) {
    Disposable d = Timers::After(0.5f, nullptr, [this] { calls.push_back("disposed"); });
    GameObject* doomed = GameObject::Create("doomed");
    Timers::After(0.5f, doomed, [this] { calls.push_back("doomed"); });
    Timers::Interval(500, doomed, [this](int64_t) { calls.push_back("doomed interval"); });
    Timers::After(0.5f, owner, [this] { calls.push_back("inactive owner"); });
    // Inactive is not destroyed: the owner's timer still runs.
    owner->SetActive(false);
    engine.Step(0.25);
    d.Dispose();
    GameObject::DestroyImmediate(doomed);
    // 1.25 seconds in all, enough for every one of these timers to have fired if it were still
    // alive.
    engine.StepFrames(4, 0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"inactive owner"});
}

TEST_F(TimersTest, IntervalsRepeatCountingTheirCallsAndCatchUpAfterALongFrame) {
    std::vector<int64_t> counts;
    Disposable d = Timers::Interval(
        100, owner,
        [&](int64_t n) {
            counts.push_back(n);
            calls.push_back("tick");
        },
        TimeMode::Unscaled);
    // Two steps of 0.05 make one period of 100 ms, so calls 0 and 1 fall in frames 2 and 4.
    EXPECT_EQ(Frames(4, 0.05), (std::vector<int>{2, 4}));
    // The total is now 0.55 seconds. The periods ending at 0.3, 0.4 and 0.5 each get their own
    // call, numbered 2 to 4.
    engine.Step(0.35); // three periods in one frame (real time is not capped)
    EXPECT_EQ(counts, (std::vector<int64_t>{0, 1, 2, 3, 4}));
    d.Dispose();
    engine.StepFrames(3, 0.1);
    EXPECT_EQ(counts.size(), 5u);
}

TEST_F(TimersTest, ScaledTimersWaitWhileTheGameIsPausedRealTimeOnesDoNot) {
    Timers::After(0.5f, owner, [this] { calls.push_back("scaled"); });
    Timers::After(
        0.5f, owner, [this] { calls.push_back("real"); }, TimeMode::Unscaled);
    // A scale of 0 stops game time, so only the unscaled timer advances through these steps.
    engine.SetTimeScale(0);
    engine.StepFrames(3, 0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    engine.SetTimeScale(1);
    // The scaled timer gained nothing during the pause and needs its full 0.5 seconds now.
    engine.StepFrames(2, 0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TimersTest, CallsMayDisposeTheirOwnTimerAndStartNewOnes) {
    // Declared before the timer starts, so the callback can reach its own handle by reference.
    Disposable self;
    self = Timers::Interval(100, owner, [&](int64_t n) {
        calls.push_back("interval " + std::to_string(n));
        if (n == 1) {
            // Ends the timer from inside its own call. The new one started next must survive that,
            // and no interval 2 may follow in the remaining frames.
            self.Dispose();
            Timers::After(0, owner, [this] { calls.push_back("follow-up"); });
        }
    });
    engine.StepFrames(5, 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"interval 0", "interval 1", "follow-up"}));
}

TEST(SubjectTest, PublishesInOrderAndToleratesChangesDuringARound) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // Declared ahead of the first subscription, whose callback disposes it before it could run in
    // the same round.
    Disposable second;
    Disposable first = subject.Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v));
        if (v == 1) {
            second.Dispose(); // not called later in this round
            // A subscriber added during a round waits for the next one: it misses 1 and hears 2.
            subject.Subscribe([&](int w) { seen.push_back("late " + std::to_string(w)); });
        }
    });
    second = subject.Subscribe([&](int v) { seen.push_back("second " + std::to_string(v)); });
    subject.OnNext(0);
    subject.OnNext(1);
    first.Dispose();
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 0", "second 0", "first 1", "late 2"}));
    // The late subscriber is still there, although its handle was never kept.
    EXPECT_TRUE(subject.HasObservers());
}

TEST(SubjectTest, OwnedSubscriptionsEndWithTheirOwnerAndCompletionEndsAll) {
    engine::Engine engine;
    GameObject* screen = GameObject::Create("screen");
    Subject<Unit> done;
    int heard = 0, completed = 0;
    Disposable owned = done.Subscribe(
        screen, [&](const Unit&) { ++heard; }, [&] { ++completed; });
    Disposable free = done.Subscribe([&](const Unit&) { ++heard; }, [&] { ++completed; });
    done.OnNext({});
    GameObject::DestroyImmediate(screen);
    done.OnNext({});
    // Two calls from the first round and one from the second, after the screen and its
    // subscription were gone.
    EXPECT_EQ(heard, 3);
    done.OnCompleted();
    EXPECT_EQ(completed, 1); // the owner's subscription had already ended
    EXPECT_TRUE(free.IsDisposed());
    EXPECT_FALSE(done.HasObservers());
    done.OnNext({});
    EXPECT_EQ(heard, 3);
    // The subject has already completed, so the new subscriber gets only the completion call and
    // its handle comes back disposed.
    Disposable late = done.Subscribe([&](const Unit&) { ++heard; }, [&] { ++completed; });
    EXPECT_EQ(completed, 2); // told at once
    EXPECT_TRUE(late.IsDisposed());
}

} // namespace
