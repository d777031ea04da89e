/*
 * Checks the tweens that a service runs on the engine's frame loop, which read and write a value
 * through a getter and a setter or act on a transform. FloatTo starts a tween on the fixture's
 * value, and Run records that value after each step, so the expected lists read as a trace frame
 * by frame. The service belongs to the current engine, and its tweens end with that engine. A
 * handle may outlive its tween; calls on it then do nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/tweens_and_curves/TweenService.h"

using App::Tween;
using App::TweenLoopType;
using App::TweenService;
using App::TweenTimeMode;
using engine::GameObject;
using engine::Vector3;

namespace {

struct TweenServiceTest : ::testing::Test {
    std::vector<std::string> events; // outlives the engine and the callbacks it holds
    engine::Engine engine;
    // Has to come after the engine, because Instance gives the service of the engine that is
    // current at the time.
    TweenService& tweens = *TweenService::Instance();
    float value = 0;

    // The lambdas hold the fixture, so the tween reads the live value: a test can change it up to
    // the moment the tween starts.
    Tween FloatTo(float to, float duration) {
        return tweens.Float([this] { return value; }, [this](float v) { value = v; }, to, duration);
    }
    // The value after each of `frames` steps.
    std::vector<float> Run(int frames, double step) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            engine.Step(step);
            seen.push_back(value);
        }
        return seen;
    }
};

void ExpectValues(const std::vector<float>& seen, const std::vector<float>& expected) {
    // The loop indexes both lists, so their sizes are compared first. A failed ASSERT leaves this
    // helper but not the test that called it.
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-4f) << "frame " << i;
}

TEST_F(TweenServiceTest, FloatRunsToItsEndOnTheFrameLoopThenCompletesOnce) {
    int updates = 0;
    Tween t = FloatTo(4, 1).OnUpdate([&] { ++updates; }).OnComplete([this] { events.push_back("done"); });
    EXPECT_TRUE(t.IsActive());
    ExpectValues(Run(5, 0.25), {1, 2, 3, 4, 4});
    // The fifth step finds the tween gone, so it brings no update and no second completion.
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(events, std::vector<std::string>{"done"});
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    t.SetDelay(1).Kill(true); // a gone handle does nothing
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenServiceTest, EasingShapesTheChange) {
    FloatTo(1, 0.5f).SetEase(Easing::Function::OUT_QUAD);
    // Half the time gives 1 - (1 - 0.5)^2 = 0.75.
    ExpectValues(Run(2, 0.25), {0.75f, 1});
}

TEST_F(TweenServiceTest, DelayReadsTheStartWhenItEndsAndCarriesTheRestOfTheStep) {
    FloatTo(10, 1).SetDelay(0.625f);
    engine.Step(0.25);
    EXPECT_EQ(value, 0);
    value = 6; // changed during the delay: the tween starts from here
    // After the first step 0.375 of the delay is left, and after the second 0.125. The third uses
    // that up and carries 0.125 into the tween: 6 + 4 * 0.125 = 6.5. Each full step then adds 1.
    ExpectValues(Run(4, 0.25), {6, 6.5f, 7.5f, 8.5f});
}

TEST_F(TweenServiceTest, LoopTypes) {
    struct Case {
        TweenLoopType type;
        int loops;
        std::vector<float> expected; // value 0 -> 2 over 1 s, steps of 0.25 s
    };
    // The loops differ at the turn, in the fourth step. Restart already shows the start of the
    // next loop, so 2 appears only at the very end. Yoyo shows 2 and goes back to 0, and
    // Incremental adds its second change on top and reaches 4.
    const Case cases[] = {
        {TweenLoopType::Restart, 2, {0.5f, 1, 1.5f, 0, 0.5f, 1, 1.5f, 2, 2}},
        {TweenLoopType::Yoyo, 2, {0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0, 0}},
        {TweenLoopType::Incremental, 2, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The tween takes its start from this value, which the case before left at its own end.
        value = 0;
        int completions = 0;
        FloatTo(2, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        ExpectValues(Run(9, 0.25), c.expected);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenServiceTest, EndlessLoopsRunUntilKilledAndKillingCanComplete) {
    int completions = 0;
    Tween t = FloatTo(1, 0.5f).SetLoops(-1, TweenLoopType::Yoyo).OnComplete([&] { ++completions; });
    Run(41, 0.25); // 20.5 loops
    EXPECT_TRUE(t.IsActive());
    // 41 steps make 10.25 s, or 20.5 loops of 0.5 s. Twenty are complete, an even number, so the
    // next one runs forward and stands halfway.
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    t.Kill(true); // the loop under way goes forward: it ends at the end value
    EXPECT_EQ(value, 1);
    // An endless tween never completes by itself; killing it with true is what runs the callback.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenServiceTest, ScaledTweensWaitWhileTheGameIsPausedRealTimeOnesDoNot) {
    float real = 0;
    FloatTo(1, 1);
    tweens.Float([&] { return real; }, [&](float v) { real = v; }, 1, 1).SetTimeMode(TweenTimeMode::Unscaled);
    engine.SetTimeScale(0);
    Run(4, 0.25);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(real, 1);
    engine.SetTimeScale(2);
    Run(1, 0.25);
    // One step of 0.25 at double speed counts as 0.5. Nothing was saved up during the pause.
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenServiceTest, TransformTweensDieWithTheirObjectWithoutCallbacks) {
    GameObject* go = GameObject::Create("mover");
    // Only the parent is destroyed below, so this shows that a tween also ends when its object
    // goes with its parent.
    GameObject* child = GameObject::Create("child", go->transform());
    go->transform()->SetPosition({10, 0, 0});
    tweens.Move(child->transform(), {2, 0, 0}, 1).OnComplete([this] { events.push_back("moved"); });
    // The last argument chooses world space: halfway from 10 to 20 is 15. The child's move above
    // is local, so its parent's own movement and scaling don't disturb it.
    Tween world = tweens.Move(go->transform(), {20, 0, 0}, 1, false);
    tweens.Scale(go->transform(), {3, 3, 3}, 1);
    Run(2, 0.25);
    EXPECT_NEAR(child->transform()->localPosition().x, 1, 1e-4f);
    EXPECT_NEAR(go->transform()->position().x, 15, 1e-4f);
    EXPECT_NEAR(go->transform()->localScale().y, 2, 1e-4f);
    GameObject::Destroy(go); // the child and its tween too
    // With the two frames before, this runs past the full second, so a surviving tween would have
    // reported its completion.
    Run(4, 0.25);
    EXPECT_FALSE(world.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
    EXPECT_TRUE(events.empty());
}

TEST_F(TweenServiceTest, KillAndPauseByTargetOrTag) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    float va = 0, vb = 0, vc = 0;
    // The three tweens cover the overlaps: the first has a target and the tag, the second only a
    // target, the third only the tag.
    tweens.Float([&] { return va; }, [&](float v) { va = v; }, 1, 1).SetTarget(a).SetTag("hud");
    // The -1 gives away the order on completion: if the end value were written after the callback,
    // vb would be 1.
    tweens.Float([&] { return vb; }, [&](float v) { vb = v; }, 1, 1).SetTarget(b).OnComplete([&] { vb = -1; });
    tweens.Float([&] { return vc; }, [&](float v) { vc = v; }, 1, 1).SetTag("hud");
    Run(1, 0.25);
    EXPECT_EQ(tweens.PauseTag("hud", true), 2);
    Run(1, 0.25);
    EXPECT_NEAR(va, 0.25f, 1e-4f);
    EXPECT_NEAR(vb, 0.5f, 1e-4f);
    EXPECT_EQ(tweens.KillTarget(b, true), 1); // completed: end value, then its callback
    EXPECT_EQ(vb, -1);
    // A paused tween can be killed too. Without the second argument it isn't completed, so va
    // keeps its 0.25.
    EXPECT_EQ(tweens.KillTarget(a), 1);
    // Only the third tween still carries the tag, hence a count of 1; it goes on from 0.25.
    EXPECT_EQ(tweens.PauseTag("hud", false), 1);
    Run(1, 0.25);
    EXPECT_NEAR(va, 0.25f, 1e-4f);
    EXPECT_NEAR(vc, 0.5f, 1e-4f);
    EXPECT_EQ(tweens.KillTag("hud"), 1);
    EXPECT_EQ(tweens.KillTag("hud"), 0);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenServiceTest, CallbacksMayStartAndKillTweensWhileTheServiceRuns) {
    float other = 0;
    Tween victim = tweens.Float([&] { return other; }, [&](float v) { other = v; }, 1, 10);
    FloatTo(1, 0.25f).OnComplete([&] {
        victim.Kill();
        // A chained tween: starts from where this one ended, in the next frame.
        FloatTo(3, 0.5f).OnComplete([this] { events.push_back("chained"); });
    });
    // The chained tween doesn't advance in the frame that creates it, so the 1 stands for that
    // frame. Then it goes from 1 to 3 in two steps.
    ExpectValues(Run(4, 0.25), {1, 2, 3, 3});
    // One step of 0.25 out of 10 s: the victim moved once before the callback killed it.
    EXPECT_NEAR(other, 0.025f, 1e-5f);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_EQ(events, std::vector<std::string>{"chained"});
}

TEST_F(TweenServiceTest, ColoursAndZeroDurations) {
    engine::Color c{0, 0, 0, 1};
    tweens.Colour([&] { return c; }, [&](engine::Color v) { c = v; }, {1, 0.5f, 0, 0}, 0.5f);
    // A tween without duration still needs a step to be applied, and it reaches its end value in
    // the first one.
    FloatTo(7, 0);
    Run(1, 0.25);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.25f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    EXPECT_EQ(value, 7);
}

TEST_F(TweenServiceTest, EachEngineHasItsOwnServiceAndItsTweensEndWithIt) {
    // Declared outside the block, so that the handle is still there to be asked after its engine
    // is gone.
    Tween t;
    {
        engine::Engine other;
        TweenService* theirs = TweenService::Instance();
        EXPECT_NE(theirs, &tweens);
        t = theirs->Float([] { return 0.0f; }, [](float) {}, 1, 1);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    // With the inner engine destroyed, the outer one is current again and still has the same
    // service.
    EXPECT_EQ(TweenService::Instance(), &tweens);
}

} // namespace
