/*
 * Starts routines on components and steps an Engine to see in which frame each wait lets them go
 * on. A routine's body runs inside StartRoutine up to its first real wait; after that it moves on
 * as Step reaches the point its wait names. Most tests share a fixture with one owner object, one
 * owning component and a log that the routines write to by reference. The owner matters
 * throughout: deactivating or destroying it ends its routines, and their handles then report that
 * they are not running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 30.0;

class Host : public Component {};

// Member order matters: the engine must exist before Create is called, and the log, declared
// first, is destroyed last, so hooks and routines torn down with the engine can still write to it.
struct RoutineTest : ::testing::Test {
    std::vector<std::string> log;
    Engine engine;
    GameObject* go = GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
};

Routine NoWait(std::vector<std::string>& log) {
    log.push_back("ran");
    co_return;
}

// n waits make n + 1 steps: with n = 2, step0 is logged by the start, step1 in the first frame and
// end in the second. The log is held by reference and must outlive the routine.
Routine Frames(std::vector<std::string>& log, int n) {
    for (int i = 0; i < n; ++i) {
        log.push_back("step" + std::to_string(i));
        co_await NextFrame{};
    }
    log.push_back("end");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndNoWaitFinishesAtOnce) {
    auto h = host->StartRoutine(NoWait(log));
    EXPECT_EQ(log, std::vector<std::string>{"ran"});
    EXPECT_FALSE(h.HasValue()) << "a routine that ended in its first step leaves no handle";
    EXPECT_FALSE(h.IsRunning());

    auto h2 = host->StartRoutine(Frames(log, 2));
    EXPECT_EQ(log.back(), "step0");
    EXPECT_TRUE(h2.IsRunning());
    engine.Step(kFrame);
    EXPECT_EQ(log.back(), "step1");
    engine.Step(kFrame);
    EXPECT_EQ(log.back(), "end");
    EXPECT_FALSE(h2.IsRunning());
    EXPECT_TRUE(h2.HasValue()) << "the variable keeps its handle until the owner clears it";
}

// The usual starter: a member names the running routine, the routine empties it at its end,
// and a second start is refused while the member holds a handle. A routine that ends in its
// first step empties the member before the start call returns; what the call returns must not
// put a handle back, or no routine could ever be started again.
TEST_F(RoutineTest, EndingInFirstStepLeavesNoStaleHandleInStarterVariable) {
    struct Starter {
        Host* host = nullptr;
        RoutineHandle running;
        int starts = 0;
        Routine Body(bool waitAFrame) {
            ++starts;
            if (waitAFrame) co_await NextFrame{};
            running.Clear();
        }
        void Begin(bool waitAFrame) {
            // A refused call returns before Body is created, so starts stays as it was.
            if (running) return; // one at a time
            // For a body without a wait, running.Clear() has already happened when this assignment
            // takes place.
            running = host->StartRoutine(Body(waitAFrame));
        }
    };
    Starter starter;
    starter.host = host;
    starter.Begin(false);
    EXPECT_FALSE(starter.running.HasValue());
    starter.Begin(false);
    EXPECT_EQ(starter.starts, 2) << "the empty variable lets the next start through";

    starter.Begin(true);
    EXPECT_TRUE(starter.running.IsRunning());
    starter.Begin(true);
    EXPECT_EQ(starter.starts, 3) << "refused while one runs";
    engine.Step(kFrame);
    EXPECT_FALSE(starter.running.HasValue()) << "cleared by the routine at its end";
    starter.Begin(false);
    EXPECT_EQ(starter.starts, 4);
    EXPECT_FALSE(starter.running.HasValue());
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-start");
    co_await NextFixedStep{};
    log.push_back("child-after-fixed");
    co_await WaitSeconds{0.1};
    log.push_back("child-after-seconds");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent-start");
    // Awaiting a Routine directly runs it as part of this one, up to its first wait; Parent goes
    // on in the same frame in which Child ends.
    co_await Child(log);
    log.push_back("parent-after-child");
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndItsWaitsKeepTheirMeaning) {
    host->StartRoutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
    // A frame shorter than the fixed step runs no fixed step.
    engine.Step(0.02);
    EXPECT_EQ(log.size(), 2u);
    engine.Step(0.02); // 0.04 reached: one fixed step
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "child-after-fixed");
    engine.Step(0.05);
    EXPECT_EQ(log.size(), 3u) << "0.05 s of the 0.1 s wait";
    engine.Step(0.05);
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(log[3], "child-after-seconds");
    EXPECT_EQ(log[4], "parent-after-child");
}

TEST_F(RoutineTest, WaitingOnAnotherRoutinesHandleResumesAfterItEnds) {
    auto worker = host->StartRoutine(Frames(log, 3));
    bool resumed = false;
    // Passes its state as parameters, which are copied into the coroutine frame; the handle is
    // held by value and the flag by reference.
    auto waiter = [](RoutineHandle h, bool& flag) -> Routine {
        co_await h;
        flag = true;
    };
    host->StartRoutine(waiter(worker, resumed));
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_FALSE(resumed);
    engine.Step(kFrame); // worker ends in this frame
    // One more frame leaves it open whether the waiter resumes in the frame the worker ends or in
    // the next.
    engine.Step(kFrame);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(log.back(), "end");

    bool empty = false;
    host->StartRoutine(waiter(RoutineHandle{}, empty));
    EXPECT_TRUE(empty) << "waiting on an empty handle does not wait";
}

TEST_F(RoutineTest, DeactivatingStopsOwnedRoutinesAndDisablesDescendants) {
    struct Tracker : Component {
        std::vector<std::string>* out = nullptr;
        std::string id;
        void OnDisable() override { out->push_back("disable-" + id); }
    };
    GameObject* child = GameObject::Create("child", go->transform());
    GameObject* grandChild = GameObject::Create("grand", child->transform());
    auto* t1 = child->AddComponent<Tracker>();
    t1->out = &log;
    t1->id = "child";
    auto* t2 = grandChild->AddComponent<Tracker>();
    t2->out = &log;
    t2->id = "grand";
    // One routine belongs to the object being switched off and the other to a component two levels
    // below it.
    auto h1 = host->StartRoutine(Frames(log, 100));
    auto h2 = t2->StartRoutine(Frames(log, 100));
    log.clear();

    go->SetActive(false);
    EXPECT_FALSE(h1.IsRunning());
    EXPECT_FALSE(h2.IsRunning());
    // Searching the log leaves the order between child and grandchild open.
    EXPECT_NE(std::find(log.begin(), log.end(), "disable-child"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "disable-grand"), log.end());
    EXPECT_FALSE(grandChild->activeInHierarchy());
    // The switch was made on go; the grandchild is off because of an ancestor and keeps its own
    // setting.
    EXPECT_TRUE(grandChild->activeSelf());
    log.clear();
    engine.Step(kFrame);
    EXPECT_TRUE(log.empty()) << "stopped routines never resume";

    auto refused = host->StartRoutine(Frames(log, 1));
    EXPECT_FALSE(refused.HasValue()) << "an inactive object starts no routine";
}

TEST_F(RoutineTest, StopByHandleAndStopFromInsideTheRoutine) {
    auto h = host->StartRoutine(Frames(log, 10));
    host->StopRoutine(h);
    EXPECT_FALSE(h.IsRunning());
    log.clear();
    engine.Step(kFrame);
    EXPECT_TRUE(log.empty());

    RoutineHandle self;
    auto selfStop = [](Host* owner, RoutineHandle& me, std::vector<std::string>& out) -> Routine {
        co_await NextFrame{};
        // me is filled in after StartRoutine has returned. The NextFrame wait above is what
        // guarantees that it is set by the time it is read here.
        owner->StopRoutine(me);
        out.push_back("after-stop"); // the current step still finishes
        co_await NextFrame{};
        // The stop takes effect at the wait above, so the second frame does not get here.
        out.push_back("never");
    };
    self = host->StartRoutine(selfStop(host, self, log));
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(log, std::vector<std::string>{"after-stop"});
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, WaitKindsOnTheirClocks) {
    struct Counter : KeepWaitingInstruction {
        int left = 2;
        // Answers true, true, then false as left goes 2, 1, 0, so the third question ends the
        // wait.
        bool KeepWaiting() override { return left-- > 0; }
    };
    int flag = 0;
    bool until = false, whileDone = false, realDone = false, scaledDone = false, custom = false, eof = false;
    // Captures live in the lambda object and not in the coroutine frame, so body must stay alive
    // while its routine runs; as a named local it does.
    auto body = [&]() -> Routine {
        co_await WaitUntil{[&] { return flag >= 1; }};
        until = true;
        co_await WaitWhile{[&] { return flag < 2; }};
        whileDone = true;
    };
    host->StartRoutine(body());
    engine.Step(kFrame);
    EXPECT_FALSE(until);
    flag = 1;
    engine.Step(kFrame);
    EXPECT_TRUE(until);
    flag = 2;
    engine.Step(kFrame);
    EXPECT_TRUE(whileDone);

    // Stops scaled time, while real time goes on with the seconds passed to Step.
    engine.SetTimeScale(0);
    auto real = [&]() -> Routine {
        co_await WaitRealSeconds{0.1};
        realDone = true;
    };
    auto scaled = [&]() -> Routine {
        co_await WaitSeconds{0.1};
        scaledDone = true;
    };
    auto keep = [&]() -> Routine {
        Counter c;
        co_await c;
        custom = true;
    };
    auto endOfFrame = [&]() -> Routine {
        co_await EndOfFrame{};
        eof = true;
    };
    host->StartRoutine(real());
    host->StartRoutine(scaled());
    host->StartRoutine(keep());
    host->StartRoutine(endOfFrame());
    EXPECT_FALSE(eof);
    // Four frames come to about 0.133 s, more than the 0.1 s real wait and enough for the
    // counter's three questions.
    engine.StepFrames(4, kFrame);
    EXPECT_TRUE(realDone) << "real-time waits run while the time scale is 0";
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(custom);
    EXPECT_TRUE(eof);
    engine.SetTimeScale(1);
    engine.StepFrames(4, kFrame);
    EXPECT_TRUE(scaledDone);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
    auto h = host->StartRoutine(Frames(log, 10));
    // Destroys the component alone; go stays and can still be asked for it.
    GameObject::DestroyImmediate(host);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(go->GetComponent<Host>(), nullptr);
}

} // namespace

namespace {

// A routine started from Update that waits for the next frame resumes in the next frame's
// pass; one started from a fixed step or between frames resumes in this frame's pass.
TEST(RoutineFramePass, NextFrameWaitsCountFromWhereTheyStart) {
    std::vector<int64_t> resumedAt;
    // out is null until the test sets it, which happens before the first Step and so before either
    // update hook can run.
    struct Starter : Component {
        std::vector<int64_t>* out = nullptr;
        bool fromFixed = false;
        bool done = false;
        Routine Body() {
            co_await NextFrame{};
            out->push_back(Time::frameCount());
        }
        void Update() override {
            if (!fromFixed && !done) {
                done = true;
                StartRoutine(Body());
            }
        }
        void FixedUpdate() override {
            if (fromFixed && !done) {
                done = true;
                StartRoutine(Body());
            }
        }
    };
    Engine engine;
    auto* fromUpdate = GameObject::Create("u")->AddComponent<Starter>();
    fromUpdate->out = &resumedAt;
    auto* fromFixed = GameObject::Create("f")->AddComponent<Starter>();
    fromFixed->out = &resumedAt;
    fromFixed->fromFixed = true;
    engine.Step(0.04); // frame 1: both start; the fixed one resumes after this frame's updates
    ASSERT_EQ(resumedAt, std::vector<int64_t>{1});
    engine.Step(0.04);
    EXPECT_EQ(resumedAt, (std::vector<int64_t>{1, 2}));

    Ref<Component> constructing;
    struct Early : Component {
        Ref<Component>* out;
        // Takes a handle to itself while its constructor is still running. It stays empty even
        // after AddComponent has finished.
        explicit Early(Ref<Component>* o) : out(o) { *out = Ref<Component>(this); }
    };
    GameObject::Create("e")->AddComponent<Early>(&constructing);
    EXPECT_FALSE(constructing) << "a handle made during construction is empty, not a throw";
}

} // namespace
