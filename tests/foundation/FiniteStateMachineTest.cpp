/*
 * Drives a state machine through immediate, delayed, interrupted and routine-based changes and
 * checks the exact order of callbacks. The fixture's states and hooks append to one shared log, so
 * most expectations compare that list. Stepping the engine calls the owner's Update, which ticks
 * the machine, and also advances the routines that carry delays and state routines. A change
 * without delay or waiting routines finishes inside changeState, so no step is needed before
 * checking it. States are locals of the tests and are known to the machine by address.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/state_and_time/FiniteStateMachine.h"
#include "support/LogCapture.h"

namespace {

using State = FiniteStateMachine::State;
constexpr double kFrame = 1.0 / 30.0;
// Logged when a new change interrupts one in progress. It is searched for in the captured log, so
// the text must match the machine's wording.
const char* kAbort = "FSM state change already ongoing, aborting previous..";

// Ticks the machine once per engine frame. The pointer is null until the fixture's constructor
// sets it, hence the check.
struct Owner : engine::Component {
    FiniteStateMachine* fsm = nullptr;
    void Update() override {
        if (fsm) fsm->update(0.5f);
    }
};

// The engine must come first, as the owner is created in it, and the machine is then built on that
// owner. The constructor closes the loop by giving the owner the machine to update.
struct FsmTest : ::testing::Test {
    engine::Engine engine;
    Owner* owner = engine::GameObject::Create("owner")->AddComponent<Owner>();
    FiniteStateMachine fsm{owner};
    std::vector<std::string> log;

    FsmTest() {
        owner->fsm = &fsm;
        fsm.OnPreStateChange([this] { log.push_back("pre"); });
        fsm.OnStateChanged([this] { log.push_back("changed"); });
    }
    // Makes a state that logs its three actions. The name is captured by value because the lambdas
    // live on in the state after this call returns.
    State Plain(const std::string& name, int id) {
        return State([this, name] { log.push_back("enter " + name); },
                     [this, name](float) { log.push_back("update " + name); },
                     [this, name] { log.push_back("exit " + name); }, name, id);
    }
    // A routine that logs its start, waits the given number of frames and logs its end. The tag is
    // taken by value so that the routine owns it across the waits.
    engine::Routine Frames(std::string tag, int frames) {
        log.push_back(tag + " begin");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        log.push_back(tag + " end");
    }
    // Counts steps until the machine is in s: 0 if it is there already, and the limit if it does
    // not get there, so a failure ends in a wrong count and not in an endless loop.
    int FramesUntil(const State& s, int limit = 50) {
        int n = 0;
        while (!fsm.isInState(&s) && n < limit) {
            engine.Step(kFrame);
            ++n;
        }
        return n;
    }
};

TEST_F(FsmTest, ChangeWithoutDelayCompletesWithinTheCall) {
    LogCapture capture;
    State a = Plain("A", 1), b = Plain("B", 2);
    fsm.changeState(&a, 0);
    // There is no "exit" line because the machine had no current state yet.
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "enter A", "changed"}));
    EXPECT_EQ(fsm.CurrentState(), &a);
    EXPECT_EQ(fsm.PreviousState(), nullptr);
    log.clear();
    fsm.changeState(&b, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "exit A", "enter B", "changed"}));
    EXPECT_EQ(fsm.PreviousState(), &a);
    EXPECT_EQ(fsm.CurrentState(), &b);
    EXPECT_FALSE(fsm.ChangeInProgress());
    EXPECT_FALSE(capture.Contains(kAbort));
}

TEST_F(FsmTest, DelayIsCountedInFixedStepsOncePerFrame) {
    State a = Plain("A", 1), b = Plain("B", 2);
    fsm.changeState(&a);
    log.clear();
    // Each count takes off 0.04, whatever the frame length.
    fsm.changeState(&b, 0.1f); // 0.06 left after the start step, 0.02 after frame 1, idle after frame 2
    EXPECT_TRUE(fsm.ChangeInProgress());
    EXPECT_EQ(FramesUntil(b), 3);
    // The third "update A" stands before "pre": in the frame that completes the change, the
    // owner's Update still ticks the old state before the change routine resumes.
    const std::vector<std::string> expected{"update A", "update A", "update A", "pre", "exit A", "enter B", "changed"};
    EXPECT_EQ(log, expected);
    engine.Step(kFrame);
    EXPECT_EQ(log.back(), "update B");
    EXPECT_FALSE(fsm.ChangeInProgress());
}

TEST_F(FsmTest, DelayDoesNotFollowTheFrameStep) {
    State a = Plain("A", 1);
    fsm.changeState(&a, 0.1f);
    int frames = 0;
    while (!fsm.isInState(&a) && frames < 50) {
        // One such frame is longer than the whole 0.1 s delay, yet three are needed, the same
        // number as with short frames.
        engine.Step(0.25); // long frames still count 0.04 each
        ++frames;
    }
    EXPECT_EQ(frames, 3);
}

TEST_F(FsmTest, SecondChangeDuringADelayWins) {
    LogCapture capture;
    State a = Plain("A", 1), b = Plain("B", 2), c = Plain("C", 3);
    fsm.changeState(&a);
    fsm.changeState(&b, 0.1f);
    engine.Step(kFrame);
    // Interrupts B after one frame of its delay. C does not inherit the time already waited.
    fsm.changeState(&c, 0.1f);
    EXPECT_TRUE(capture.Contains(kAbort));
    EXPECT_EQ(FramesUntil(c), 3); // its own full delay
    for (auto& line : log) EXPECT_NE(line, "enter B");
}

TEST_F(FsmTest, ExitActionTakesPrecedenceOverExitRoutine) {
    State a = Plain("A", 1), b = Plain("B", 2);
    // The state now has both an exit action and an exit routine. The action runs and the routine
    // is not started, so the change to B completes within its call.
    a.SetExitRoutine([this] { return Frames("exitRoutine", 2); });
    fsm.changeState(&a);
    fsm.changeState(&b);
    EXPECT_TRUE(fsm.isInState(&b));
    for (auto& line : log) EXPECT_NE(line, "exitRoutine begin");
}

TEST_F(FsmTest, ExitAndEnterRoutinesAreWaitedFor) {
    State a("A", 1), b("B", 2);
    a.SetExitRoutine([this] { return Frames("exit A", 2); });
    b.SetEnterRoutine([this] { return Frames("enter B", 1); });
    fsm.changeState(&a);
    log.clear();
    fsm.changeState(&b);
    // The exit routine has run up to its first wait inside changeState.
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "exit A begin"}));
    EXPECT_EQ(fsm.CurrentState(), &a); // still the old state while it exits
    // The previous state is recorded before the exit begins, so during the exit both getters
    // return A.
    EXPECT_EQ(fsm.PreviousState(), &a);
    // The second frame ends A's exit and starts B's enter in the same step, without an idle frame
    // between.
    engine.StepFrames(2, kFrame);
    EXPECT_EQ(log.back(), "enter B begin");
    EXPECT_EQ(fsm.CurrentState(), &b);
    EXPECT_TRUE(fsm.ChangeInProgress());
    // "changed" waits for B's enter routine, which needs this one frame.
    engine.Step(kFrame);
    EXPECT_EQ(log.back(), "changed");
    EXPECT_FALSE(fsm.ChangeInProgress());
}

TEST_F(FsmTest, AStoppedChangeLeavesItsStateRoutinesRunningToTheirEnd) {
    LogCapture capture;
    State a("A", 1), b("B", 2), c = Plain("C", 3), d = Plain("D", 4);
    a.SetEnterRoutine([this] { return Frames("enter A", 3); });
    b.SetExitRoutine([this] { return Frames("exit B", 2); });
    fsm.changeState(&a);
    // A has no exit callback and B no enter callback, so this change finishes in the call and adds
    // just "pre" and "changed".
    fsm.changeState(&b); // stops the change during A's enter routine
    EXPECT_TRUE(capture.Contains(kAbort));
    fsm.changeState(&c); // waits for B's exit routine
    fsm.changeState(&d); // stops that change; B exits once more, for this one
    // Both exit routines of B end in frame 2, the stopped change's and the new one's, but only the
    // new change goes on, to D. C is not entered. A's enter routine, begun before frame 1 with
    // three waits, ends in frame 3.
    engine.StepFrames(3, kFrame);
    const std::vector<std::string> expected{"pre",        "enter A begin", "pre",     "changed",
                                            "pre",        "exit B begin",  "pre",     "exit B begin",
                                            "exit B end", "exit B end",    "enter D", "changed", // frame 2
                                            "update D",   "enter A end"}; // frame 3: A's routine ran to its end
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(fsm.isInState(&d));
    EXPECT_EQ(fsm.PreviousState(), &b);
}

TEST_F(FsmTest, AStateRoutineOutlivesTheMachineThatStartedIt) {
    State a("A", 1);
    a.SetEnterRoutine([this] { return Frames("enter A", 2); });
    // A separate machine without the fixture's hooks, so neither "pre" nor "changed" appears in
    // the log.
    auto machine = std::make_unique<FiniteStateMachine>(owner);
    machine->changeState(&a);
    machine.reset(); // stops the change, not the routine, which holds nothing of the machine
    engine.StepFrames(3, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"enter A begin", "enter A end"}));
}

TEST_F(FsmTest, UpdateRunsGlobalThenCurrent) {
    // The global state starts with no update method, and update must skip it and still run the
    // current state.
    State global("G", 0), a = Plain("A", 1);
    fsm.SetGlobalState(&global);
    fsm.changeState(&a);
    log.clear();
    fsm.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"update A"}));
    // to_string gives "0.100000", and three characters keep the entry at "0.1".
    global.SetUpdateMethod([this](float dt) { log.push_back("global " + std::to_string(dt).substr(0, 3)); });
    log.clear();
    fsm.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"global 0.1", "update A"}));
}

TEST_F(FsmTest, IsInStateComparesIdentity) {
    // Same name and ID but another object: states are told apart by address.
    State a = Plain("A", 1), twin = Plain("A", 1);
    fsm.changeState(&a);
    EXPECT_TRUE(fsm.isInState(&a));
    EXPECT_FALSE(fsm.isInState(&twin));
}

TEST_F(FsmTest, ClearDuringADelayedChange) {
    State a = Plain("A", 1), b = Plain("B", 2), g("G", 0);
    fsm.changeState(&a);
    fsm.SetGlobalState(&g);
    fsm.changeState(&b, 0.1f);
    // Forgets the current and global states but does not cancel the pending change, which still
    // reaches B after its three frames. With no current state left, there is no exit of A and no
    // previous state.
    fsm.clear();
    EXPECT_EQ(fsm.CurrentState(), nullptr);
    EXPECT_EQ(fsm.GlobalState(), nullptr);
    EXPECT_EQ(FramesUntil(b), 3);
    EXPECT_EQ(fsm.PreviousState(), nullptr);
    for (auto& line : log) EXPECT_NE(line, "exit A");
}

TEST_F(FsmTest, ChangeToTheCurrentStateRunsExitAndEnterAgain) {
    State a = Plain("A", 1);
    fsm.changeState(&a);
    log.clear();
    // Naming the current state is not a shortcut: it goes through a full exit and enter.
    fsm.changeState(&a);
    EXPECT_EQ(log, (std::vector<std::string>{"pre", "exit A", "enter A", "changed"}));
}

TEST_F(FsmTest, ChangeRequestedFromAnEnterActionTakesOver) {
    State b = Plain("B", 2), c = Plain("C", 3);
    State a("A", 1);
    // Runs in the middle of the change to A and starts another. C is captured by reference, so it
    // has to exist for as long as A may be entered.
    a.SetEnterMethod([this, &c] { fsm.changeState(&c, 0.1f); });
    fsm.changeState(&a);
    // A already counts as the current state when its enter action runs.
    EXPECT_TRUE(fsm.isInState(&a));
    EXPECT_TRUE(fsm.ChangeInProgress()); // the inner, delayed change is the one in progress
    LogCapture capture;
    fsm.changeState(&b);
    EXPECT_TRUE(capture.Contains(kAbort));
    // Five frames exceed the three that C's delay would take, so being in B proves the inner
    // change was stopped.
    engine.StepFrames(5, kFrame);
    EXPECT_TRUE(fsm.isInState(&b));
}

TEST_F(FsmTest, ChangeStoppedWithItsOwnerIsNoChangeInProgress) {
    LogCapture capture;
    State a = Plain("A", 1), b = Plain("B", 2);
    fsm.changeState(&a, 0.1f);
    // The delay runs as a routine on the owner, so deactivating the owner ends it. Reactivating
    // does not bring it back.
    owner->gameObject()->SetActive(false); // stops the owner's routines
    owner->gameObject()->SetActive(true);
    engine.StepFrames(5, kFrame);
    EXPECT_FALSE(fsm.isInState(&a));
    fsm.changeState(&b);
    EXPECT_TRUE(fsm.isInState(&b));
    // The machine has to notice that its routine is gone; otherwise the change to B would be
    // reported as interrupting one.
    EXPECT_FALSE(capture.Contains(kAbort));
}

// Requests a delayed change from its own Update in a chosen frame.
struct UpdateRequester : engine::Component {
    // The test fills in these fields after adding the component; until the request frame comes,
    // Update does not use the pointers.
    FiniteStateMachine* fsm = nullptr;
    State* target = nullptr;
    int64_t requestFrame = 0;
    void Update() override {
        if (engine::Time::frameCount() == requestFrame) fsm->changeState(target, 0.1f);
    }
};

TEST_F(FsmTest, DelayedChangeRequestedFromAnUpdateTakesThreeMoreFrames) {
    State a = Plain("A", 1);
    // -1 means not entered; frame numbers in this test are not negative.
    int64_t enteredB = -1, enteredC = -1;
    State b([&] { enteredB = engine::Time::frameCount(); }, nullptr, nullptr, "B", 2);
    State c([&] { enteredC = engine::Time::frameCount(); }, nullptr, nullptr, "C", 3);
    fsm.changeState(&a);
    // Two frames have run, so the next step is frame 3, the one set in requestFrame.
    engine.StepFrames(2, kFrame);

    // From frame 3's Update: ticked there, then in frames 4 and 5; the change comes in frame 6.
    auto* requester = engine::GameObject::Create("requester")->AddComponent<UpdateRequester>();
    requester->fsm = &fsm;
    requester->target = &b;
    requester->requestFrame = 3;
    // Runs frames 3 to 8. B is entered three frames after the request.
    engine.StepFrames(6, kFrame);
    EXPECT_EQ(enteredB, 6);

    // Between frames 8 and 9 the same delay also ends in the third frame to come.
    ASSERT_EQ(engine::Time::frameCount(), 8);
    fsm.changeState(&c, 0.1f);
    // The frames to come are 9, 10 and 11; the fourth step is one more than the delay needs.
    engine.StepFrames(4, kFrame);
    EXPECT_EQ(enteredC, 11);
}

TEST_F(FsmTest, MachineDestroyedDuringADelayedChangeStopsIt) {
    State a = Plain("A", 1);
    auto machine = std::make_unique<FiniteStateMachine>(owner);
    machine->changeState(&a, 0.1f);
    ASSERT_TRUE(machine->ChangeInProgress());
    // The destructor has to stop the pending change, because its routine belongs to the owner,
    // which lives on.
    machine.reset();
    engine.StepFrames(5, kFrame); // the change routine must not resume on the freed machine
    EXPECT_TRUE(log.empty());
}

// A component that holds its machine as a member, made with itself as the owner.
struct SelfOwned : engine::Component {
    // Runs while the component is still being constructed, so the machine can store the pointer
    // but cannot yet count on the owner being attached to an object.
    FiniteStateMachine machine{this};
    State a{"A", 1};
    State b{"B", 2};
};

TEST_F(FsmTest, OwnerUnderConstructionIsFoundOnFirstChange) {
    auto* self = engine::GameObject::Create("self")->AddComponent<SelfOwned>();
    // A waiting routine needs a working owner to run on, so finishing it one frame later shows
    // that the owner was found.
    self->b.SetEnterRoutine([this] { return Frames("enter B", 1); });
    self->machine.changeState(&self->a);
    EXPECT_TRUE(self->machine.isInState(&self->a));
    self->machine.changeState(&self->b);
    EXPECT_TRUE(self->machine.ChangeInProgress());
    engine.Step(kFrame);
    EXPECT_FALSE(self->machine.ChangeInProgress());
}

TEST_F(FsmTest, StateConstructors) {
    // Given its exact type so that the constructor taking an update action, a name and an ID is
    // chosen; enter and exit then stay empty and test as false.
    FiniteStateMachine::UpdateAction update = [](float) {};
    State onlyUpdate(update, std::string("U"), 7);
    EXPECT_EQ(onlyUpdate.Name(), "U");
    EXPECT_EQ(onlyUpdate.ID(), 7);
    EXPECT_FALSE(onlyUpdate.EnterMethod());
    EXPECT_FALSE(onlyUpdate.ExitMethod());
    EXPECT_TRUE(onlyUpdate.UpdateMethod());
    LogCapture capture;
    // A null target is reported in the log and not treated as a way to leave the current state.
    fsm.changeState(nullptr);
    EXPECT_TRUE(capture.Contains("without a target state"));
}

} // namespace
