/*
 * Checks the queue of transform animations: tasks run one after another, each with an optional
 * delay, and translate, rotate or scale a transform along an easing or a curve. The fixture's Task
 * builds a task whose callbacks write to a shared event list, and Run steps the engine until the
 * queue is empty. Most tests set up a channel, add the task, step by a simple fraction of its
 * duration and compare the transform with the value at that progress. A channel has to be set up
 * before the task starts, because later changes are refused and logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"
#include "support/LogCapture.h"

using App::TransformAnimation;
using App::TransformAnimationTask;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using DT = TimeUtil::DeltaTimeType;
using F = Easing::Function;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct TweenTest : ::testing::Test {
    std::vector<std::string> events; // outlives the engine, whose teardown cancels tasks
    engine::Engine engine;
    // The object and its component are created while the engine above exists, so these members
    // have to stay below it.
    GameObject* go = GameObject::Create("mover");
    TransformAnimation* anim = go->AddComponent<TransformAnimation>();
    engine::Transform* tm = go->transform();

    // The task has no channel yet; if a test adds none, it only runs its timer and callbacks.
    // Cancel events carry the id that addTask gave, which counts from 1 in each test.
    std::shared_ptr<TransformAnimationTask> Task(float duration, float delay = 0, DT dt = DT::DELTA_TIME) {
        auto t = std::make_shared<TransformAnimationTask>(tm, duration, delay, dt);
        t->SetStartCallback([this](TransformAnimation&) { events.push_back("start"); });
        t->SetEndCallback([this](TransformAnimation&) { events.push_back("end"); });
        t->SetCancelCallback([this](int id) { events.push_back("cancel " + std::to_string(id)); });
        return t;
    }
    // Ticks until the queue is empty; returns the number of ticks.
    int Run(double step, int limit = 100) {
        // The limit keeps a task that never finishes from hanging the test; callers see it as a
        // count that is too high.
        int n = 0;
        while (anim->HasTasks() && n < limit) {
            engine.Step(step);
            ++n;
        }
        return n;
    }
};

TEST_F(TweenTest, LinearTranslationOnFrameTime) {
    auto t = Task(1);
    t->translate({4, 0, 0}, true, F::LINEAR);
    anim->addTask(t);
    engine.Step(0.25);
    // A quarter of the duration has passed, so x is a quarter of 4.
    ExpectNear(tm->localPosition(), {1, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"start"}));
    EXPECT_EQ(Run(0.25), 3);
    ExpectNear(tm->localPosition(), {4, 0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_TRUE(t->Completed());
}

TEST_F(TweenTest, TasksRunOneAfterAnotherFromWhereTheLastLeft) {
    auto a = Task(0.5f), b = Task(0.5f);
    a->translate({2, 0, 0}, true, F::LINEAR);
    b->translate({2, 2, 0}, true, F::LINEAR);
    tm->SetLocalPosition({1, 0, 0}); // b's start at set-up; replaced when it begins
    // Set up again so that b records (1, 0, 0) as its start. If that start were kept, the halfway
    // point below would be (1.5, 1, 0) and not (2, 1, 0).
    b->translate({2, 2, 0}, true, F::LINEAR);
    EXPECT_EQ(anim->addTask(a), 1);
    EXPECT_EQ(anim->addTask(b), 2);
    engine.StepFrames(2, 0.25);
    ExpectNear(tm->localPosition(), {2, 0, 0}); // a done; b has not moved yet
    EXPECT_EQ(anim->activeOrNextAnimationTask(), b);
    engine.Step(0.25);
    ExpectNear(tm->localPosition(), {2, 1, 0}); // halfway from (2, 0, 0), not from (1, 0, 0)
    engine.Step(0.25);
    EXPECT_FALSE(anim->HasTasks());
}

TEST_F(TweenTest, DelayCountsDownFirst) {
    struct Case {
        float delay;
        double step;
        int ticks;
        // The expected timer is a whole step plus what the delay was overrun by: 0.25 + 0 in the
        // first case, 0.5 + 0.25 in the second.
        float timerAfterDelayTick;
    };
    engine.SetMaximumDeltaTime(1); // let a frame step of 0.5 through uncapped
    // In the first case the delay is used up on tick 2, which also brings the timer to 0.25, and
    // tick 5 reaches the duration of 1. In the second the timer stands at 0.75 after tick 1 and
    // passes 1 on tick 2.
    for (const Case& c : {Case{0.5f, 0.25, 5, 0.25f}, Case{0.25f, 0.5, 2, 0.75f}}) {
        auto t = Task(1, c.delay);
        t->translate({1, 0, 0}, true, F::LINEAR);
        anim->addTask(t);
        int ticks = 0;
        bool seen = false;
        while (anim->HasTasks() && ticks < 50) {
            engine.Step(c.step);
            ++ticks;
            // Only the first tick that moves the timer is compared; later ones just add a step.
            if (!seen && t->Timer() > 0) {
                seen = true;
                EXPECT_FLOAT_EQ(t->Timer(), c.timerAfterDelayTick) << "delay " << c.delay;
            }
        }
        EXPECT_EQ(ticks, c.ticks) << "delay " << c.delay;
    }
}

TEST_F(TweenTest, DelayOnTheFixedStep) {
    engine.SetFixedDeltaTime(0.25f);
    // Moves the ticking of the queue from the frame to the fixed step, so the frame rate no longer
    // sets the number of ticks.
    anim->SetUseFixedStep(true);
    auto t = Task(1, 0.5f, DT::DELTA_TIME); // inside a fixed step the frame step is the fixed step
    t->translate({1, 0, 0}, true, F::LINEAR);
    anim->addTask(t);
    int fixedSteps = 0;
    engine.AddFixedStepHook([&] { ++fixedSteps; });
    while (anim->HasTasks() && fixedSteps < 50) engine.Step(0.125); // two frames per fixed step
    // Fixed steps 1 and 2 use up the delay, and step 2 already counts 0.25 of the duration. Steps
    // 3 to 5 supply the rest.
    EXPECT_EQ(fixedSteps, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TweenTest, FixedDeltaKindTicksTheFixedStepEachFrame) {
    auto t = Task(0.12f, 0, DT::FIXED_DELTA_TIME);
    t->translate({1, 0, 0}, true, F::LINEAR);
    anim->addTask(t);
    EXPECT_EQ(Run(0.5), 3); // 0.04 a frame, whatever the frame's length
}

TEST_F(TweenTest, ZeroDurationCompletesAtFullProgressWithoutStart) {
    auto t = Task(0);
    t->scale({3, 3, 3}, true, F::LINEAR);
    anim->addTask(t);
    engine.Step(0.1);
    EXPECT_FALSE(anim->HasTasks());
    ExpectNear(tm->localScale(), {3, 3, 3});
    // Code that pairs the start callback with the end callback can't rely on a start when the
    // duration is zero.
    EXPECT_EQ(events, (std::vector<std::string>{"end"}));
}

TEST_F(TweenTest, StepLongerThanDurationStartsAndEndsInOneTick) {
    auto t = Task(0.1f);
    t->translate({1, 0, 0}, true, F::LINEAR);
    anim->addTask(t);
    // The timer passes the duration in its very first tick, yet the start is still reported, and
    // before the end.
    engine.Step(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

TEST_F(TweenTest, TaskStoppedByItsOwnStartCallbackIsCancelledAndDoesNotAlsoEnd) {
    auto t = Task(0.1f);
    t->translate({1, 0, 0}, true, F::LINEAR);
    const int id = anim->addTask(t);
    // Replaces the callback installed by Task, because this one needs the id, which is known only
    // once the task has been added.
    t->SetStartCallback([&](TransformAnimation& a) {
        events.push_back("start");
        a.stopTask(id);
    });
    anim->addTask(Task(1));
    engine.Step(0.25); // the first task starts and would complete in this tick
    EXPECT_EQ(events, (std::vector<std::string>{"start", "cancel 1"}));
    // The stopped task has already left the head of the queue in the same tick. The event list
    // above also shows that its successor does not start until the next one.
    EXPECT_NE(anim->activeOrNextAnimationTask(), t);
    engine.Step(0.25);
    EXPECT_EQ(events.back(), "start"); // the second task is the head now
}

TEST_F(TweenTest, StopByIdKeepsTheIdUntilTheNextTick) {
    auto a = Task(1), b = Task(1);
    const int id = anim->addTask(a);
    anim->addTask(b);
    anim->stopTask(id);
    // The cancel callback runs inside stopTask, without waiting for a tick.
    EXPECT_EQ(events, (std::vector<std::string>{"cancel 1"}));
    EXPECT_TRUE(anim->HasTasks());
    anim->stopTask(id); // no longer stored: nothing
    // A task can also be stopped by its pointer, here before it was ever started; its cancel
    // callback still runs.
    anim->stopTask(b.get());
    EXPECT_EQ(events.back(), "cancel 2");
    // A stopped id may stay in the queue until a tick removes it, so the queue is expected to be
    // empty only after this step.
    engine.Step(0.1);
    EXPECT_FALSE(anim->HasTasks());
    anim->stopTask(b.get());
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, DisablingCancelsEverythingAndUnpauses) {
    // None of these has ticked yet, so the cancel callbacks also cover tasks that never started.
    // They run in queue order.
    for (int i = 0; i < 3; ++i) anim->addTask(Task(1));
    anim->pause();
    anim->SetEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"cancel 1", "cancel 2", "cancel 3"}));
    EXPECT_FALSE(anim->HasTasks());
    // The pause doesn't outlast the disabling, so tasks added after enabling the component again
    // are not held by it.
    EXPECT_FALSE(anim->Paused());
}

TEST_F(TweenTest, PauseHoldsTimersAndDelays) {
    auto t = Task(1, 0.2f);
    t->translate({1, 0, 0}, true, F::LINEAR);
    anim->addTask(t);
    anim->pause();
    // More time than delay and duration together passes here, and neither the delay nor the timer
    // may move.
    engine.StepFrames(5, 0.25);
    EXPECT_EQ(t->Timer(), 0);
    EXPECT_FLOAT_EQ(t->Delay(), 0.2f);
    anim->play();
    // One step of 0.25 outlasts the untouched delay of 0.2, so the timer moves in the first tick
    // after play.
    engine.Step(0.25);
    EXPECT_GT(t->Timer(), 0);
}

TEST_F(TweenTest, AxisMaskLeavesAnAxisToOthers) {
    auto t = Task(1);
    t->translate({4, 4, 4}, true, F::LINEAR);
    t->setTranslationAxises(true, false, true);
    anim->addTask(t);
    engine.Step(0.25);
    // Stands in for other code that writes y between two ticks. The masked axis has to keep the 7,
    // while x and z go on to half of 4.
    tm->SetLocalPosition({tm->localPosition().x, 7, tm->localPosition().z});
    engine.Step(0.25);
    ExpectNear(tm->localPosition(), {2, 7, 2});
}

TEST_F(TweenTest, PathShapesStartAndEndAtTheirEnds) {
    struct Case {
        const char* name;
        std::function<void(TransformAnimationTask&)> setUp;
        // The point at progress 0.5. The quadratic weights its three points by 1/4, 1/2 and 1/4,
        // so y is 4 / 2 = 2. The cubic uses 1/8, 3/8, 3/8 and 1/8, so y is 3/8 of 4 twice, which
        // is 3.
        Vector3 middle;
    };
    const Vector3 target{4, 0, 0};
    const std::vector<Case> cases = {
        {"catmull-rom", [&](auto& t) { t.translateWithCatmullRom(target, true, {}, {}, F::LINEAR); }, {2, 0, 0}},
        {"quadratic",
         [&](auto& t) {
             t.translateWithQuadraticBezier(target, true, {2, 4, 0}, F::LINEAR);
         },
         {2, 2, 0}},
        {"cubic",
         [&](auto& t) {
             t.translateWithCubicBezier(target, true, {0, 4, 0}, {4, 4, 0}, F::LINEAR);
         },
         {2, 3, 0}},
        {"quartic",
         [&](auto& t) { t.translateWithQuarticBezier(target, true, {}, {}, {}, F::LINEAR); },
         {4 * (5.0f / 32 + 1.0f / 32), 0, 0}},
    };
    for (const Case& c : cases) {
        // The case before left the object at the target, so it is put back; a task takes its start
        // from where the object stands.
        tm->SetLocalPosition({0, 0, 0});
        auto t = Task(1);
        c.setUp(*t);
        anim->addTask(t);
        engine.StepFrames(2, 0.25);
        ExpectNear(tm->localPosition(), c.middle);
        EXPECT_EQ(t->translation()->algorithm == TransformAnimationTask::TranslationAlgorithm::LINEAR, false) << c.name;
        Run(0.25);
        ExpectNear(tm->localPosition(), target);
    }
}

TEST_F(TweenTest, WorldTranslationUnderAScaledParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    tm->SetParent(parent->transform(), false);
    auto t = Task(1);
    t->translate({4, 0, 0}, false, F::LINEAR);
    anim->addTask(t);
    Run(0.5);
    ExpectNear(tm->position(), {4, 0, 0});
    // The parent doubles lengths, so a world x of 4 is a local x of 2.
    ExpectNear(tm->localPosition(), {2, 0, 0});
}

TEST_F(TweenTest, RotationsLazyAndByAngles) {
    auto lazy = Task(1);
    lazy->rotate(Quaternion::Euler({0, 90, 0}), true, F::OUT_BACK); // overshoot clamped
    anim->addTask(lazy);
    Run(0.25);
    // The easing passes full progress on its way, but the turn still has to settle on the target.
    EXPECT_NEAR(tm->localRotation().EulerAngles().y, 90, 1e-2f);

    auto by = Task(1);
    by->rotate(Vector3{0, 0, 180}, true, F::LINEAR);
    anim->addTask(by);
    // The object still has the turn of 90 about y from before, so only z is compared: half of 180.
    engine.StepFrames(2, 0.25);
    Vector3 e = tm->localRotation().EulerAngles();
    EXPECT_NEAR(e.z, 90, 1e-2f);
    Run(0.25);

    tm->SetLocalRotation({});
    auto masked = Task(1);
    masked->rotate(Quaternion::Euler({0, 90, 0}), true, F::LINEAR);
    // The target turns about y only, and y is the masked axis, so the rotation must come out
    // unchanged.
    masked->setRotationAxises(true, false, true);
    anim->addTask(masked);
    Run(0.25);
    EXPECT_NEAR(tm->localRotation().EulerAngles().y, 0, 1e-2f);
}

TEST_F(TweenTest, WorldScalingReadsAndWritesTheWorldScale) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    tm->SetParent(parent->transform(), false);
    auto t = Task(1);
    t->scale({4, 4, 4}, false, F::LINEAR);
    // The start is the world scale at set-up: local 1 under a parent of 2.
    EXPECT_EQ(t->scaling()->start, Vector3(2, 2, 2));
    anim->addTask(t);
    engine.StepFrames(2, 0.25);
    // Halfway between world scales 2 and 4. At the end, world 4 under the parent's 2 is written as
    // local 2.
    ExpectNear(tm->lossyScale(), {3, 3, 3});
    Run(0.25);
    ExpectNear(tm->localScale(), {2, 2, 2});
}

TEST_F(TweenTest, AnchoredPositionNeedsARectTransform) {
    LogCapture log;
    auto t = Task(1);
    t->translateToAnchoredPos({10, 10}, F::LINEAR);
    EXPECT_TRUE(log.Contains("No RectTransform specified before attempting to translate to anchored position!"));
    // The refused call leaves no channel behind, so the accessor gives null and the task has
    // nothing to move.
    EXPECT_EQ(t->translationAnchoredPosition(), nullptr);

    GameObject* ui = GameObject::Create("ui");
    // The RectTransform is in place before the animation component, which then hands it out
    // through RectTm.
    auto* rect = ui->AddComponent<engine::RectTransform>();
    auto* uiAnim = ui->AddComponent<TransformAnimation>();
    EXPECT_EQ(uiAnim->RectTm(), rect);
    auto u = std::make_shared<TransformAnimationTask>(ui->transform(), 1, 0, DT::DELTA_TIME);
    u->translateToAnchoredPos({10, 20}, F::LINEAR);
    uiAnim->addTask(u);
    engine.StepFrames(2, 0.25);
    EXPECT_NEAR(rect->anchoredPosition().x, 5, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition().y, 10, 1e-4f);
}

TEST_F(TweenTest, NoChangeOnceStarted) {
    LogCapture log;
    auto t = Task(1);
    t->translate({1, 0, 0}, true, F::LINEAR);
    anim->addTask(t);
    // The first tick starts the task and closes it to further set-up. The call below is logged and
    // the old target stays.
    engine.Step(0.25);
    t->translate({9, 9, 9}, true, F::LINEAR);
    EXPECT_TRUE(log.Contains("Cannot modify task after it has been started!"));
    EXPECT_EQ(t->TargetPosition(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, ResetAndRequeue) {
    auto t = Task(0.5f, 0.25f);
    t->translate({1, 0, 0}, true, F::LINEAR);
    anim->addTask(t);
    Run(0.25);
    tm->SetLocalPosition({5, 0, 0});
    t->reset();
    // Adding the same task again gives it a new id; the first one is not used twice.
    EXPECT_EQ(anim->addTask(t), 2);
    engine.Step(0.25);                          // the used-up delay stays 0
    ExpectNear(tm->localPosition(), {3, 0, 0}); // halfway from where the object stood
    // The task is halfway and still queued, a state in which translate would be refused. This
    // reset goes through, and replaces the duration and the easing of the existing translation.
    t->reset(1, 0, F::IN_QUAD);
    EXPECT_EQ(t->translation()->easing, F::IN_QUAD);
    EXPECT_EQ(t->Duration(), 1);
}

TEST_F(TweenTest, CurveReplacesTheEasing) {
    LogCapture log;
    // WithCurve gives null when it can't build a task, so callers have to check. Both a missing
    // curve and one with fewer than two keys count as failures.
    EXPECT_EQ(TransformAnimationTask::WithCurve(tm, nullptr, 1, 0, DT::DELTA_TIME), nullptr);
    EXPECT_TRUE(log.Contains("Animation was null!"));
    EXPECT_EQ(TransformAnimationTask::WithCurve(tm, std::make_shared<engine::AnimationCurve>(), 1, 0, DT::DELTA_TIME),
              nullptr);
    EXPECT_TRUE(log.Contains("Animation had less than two keyframes!"));

    auto curve = std::make_shared<engine::AnimationCurve>(engine::AnimationCurve::Linear(0, 0.2f, 1, 0.9f));
    auto t = TransformAnimationTask::WithCurve(tm, curve, 1, 0, DT::DELTA_TIME);
    ASSERT_NE(t, nullptr);
    // The end values 0.2 and 0.9 become 0 and 1, so that the motion begins at its start and
    // finishes at its target. Anyone else who shares the curve sees the changed keys too.
    EXPECT_EQ((*curve)[0].value, 0); // snapped in the caller's curve
    EXPECT_EQ((*curve)[1].value, 1);
    // The easing passed here has no effect while a curve is set: IN_QUINT would give 0.03125 at
    // half time, an x of only 0.125.
    t->translate({4, 0, 0}, true, F::IN_QUINT);
    anim->addTask(t);
    engine.StepFrames(2, 0.25);
    EXPECT_NEAR(tm->localPosition().x, 4 * curve->Evaluate(0.5f), 1e-4f);
}

TEST_F(TweenTest, PresetCopiesChannelsAndSharesAxisMasks) {
    auto preset = Task(0.5f, 0.1f);
    preset->translate({1, 2, 3}, true, F::OUT_QUAD);
    preset->scale({2, 2, 2}, true, F::LINEAR);
    GameObject* other = GameObject::Create("other");
    other->transform()->SetLocalPosition({9, 9, 9});
    // Duration, delay and targets come from the preset, while the start is read from the new
    // transform and the delta kind is given anew. The callbacks are not taken over.
    TransformAnimationTask copy(other->transform(), *preset, DT::UNSCALED_DELTA_TIME);
    EXPECT_EQ(copy.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(copy.Delay(), 0.1f);
    EXPECT_EQ(copy.TargetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(copy.translation()->start, Vector3(9, 9, 9));
    EXPECT_FALSE(copy.StartCallback());
    // Changing the mask through the copy changes the preset as well, so tasks made from one preset
    // can't have masks of their own this way.
    copy.setTranslationAxises(false, true, true);
    EXPECT_FALSE(preset->translation()->axis.Get().x); // the same mask object
}

} // namespace
