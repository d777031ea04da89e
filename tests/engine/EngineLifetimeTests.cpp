/*
 * Checks what survives changes to a running engine: fixed-step hooks edited during their own pass,
 * a new step size, several engines alive at once, and destroy hooks that destroy their own object.
 * Objects are created in the current engine, which outside a frame is the newest one alive, so the
 * order in which tests build engines and objects decides who owns what. Counters are declared
 * before the engines because hooks write to them during teardown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 30.0;

TEST(FixedStepHooks, HooksMayRemoveAndAddHooksWhileTheyRun) {
    Engine engine;
    std::vector<std::string> ran;
    int self = 0, later = 0, added = 0;
    // The captured text makes the hook's own storage something a use after free would touch.
    std::string name = "self-removing hook with a long enough name to live on the heap";
    // self, later and added are captured by reference because the ids are assigned only after the
    // hook has been built; name is copied into the hook.
    self = engine.AddFixedStepHook([&, name] {
        engine.RemoveFixedStepHook(self);
        engine.RemoveFixedStepHook(later);
        added = engine.AddFixedStepHook([&] { ran.push_back("added"); });
        // Reads the copied text after the hook has removed itself, so its storage has to last
        // until the call returns. The first four letters give "self".
        ran.push_back(name.substr(0, 4));
    });
    later = engine.AddFixedStepHook([&] { ran.push_back("later"); });
    // Each 0.04 s frame holds exactly one fixed step, so one Step is one pass over the hooks.
    engine.Step(0.04);
    EXPECT_EQ(ran, std::vector<std::string>{"self"}) << "a removed hook does not run in the pass; an added one waits";
    engine.Step(0.04);
    EXPECT_EQ(ran, (std::vector<std::string>{"self", "added"}));
    engine.RemoveFixedStepHook(added);
    engine.Step(0.04);
    EXPECT_EQ(ran.size(), 2u);
}

TEST(FixedStepHooks, AHookAddedAndRemovedInOnePassNeverRuns) {
    Engine engine;
    int runs = 0;
    int once = 0;
    // The outer hook removes itself as well, so just one inner hook is ever made; the further
    // frames would reveal it if it had only been postponed.
    once = engine.AddFixedStepHook([&] {
        int id = engine.AddFixedStepHook([&] { ++runs; });
        engine.RemoveFixedStepHook(id);
        engine.RemoveFixedStepHook(once);
    });
    engine.StepFrames(3, 0.04);
    EXPECT_EQ(runs, 0);
}

struct StepChange {
    const char* name;
    float newStep;
    // Whole steps in one second: 1 / 0.02 = 50, 1 / 0.04 = 25, and 1 / 0.08 = 12.5, of which 12
    // are complete.
    int stepsInNextSecond;
};

class FixedStepChange : public ::testing::TestWithParam<StepChange> {};

// A new step size counts from the last fixed step: the 250 steps of the first 10 s stay as
// they were and the next second holds exactly its own share of the new steps.
TEST_P(FixedStepChange, AppliesToNewTimeOnly) {
    const auto& c = GetParam();
    Engine engine;
    int fixed = 0;
    engine.AddFixedStepHook([&] { ++fixed; });
    engine.StepFrames(300, kFrame);
    // 300 frames of 1/30 s make 10 s, and 10 / 0.04 = 250.
    ASSERT_EQ(fixed, 250);
    const double before = Time::fixedTime();
    engine.SetFixedDeltaTime(c.newStep);
    fixed = 0;
    engine.Step(kFrame);
    // A frame of 0.033 s has room for one step of 0.02 s. Recounting the whole 10 s at that size
    // would ask for 500 steps and run the 250 extra ones here.
    EXPECT_LE(fixed, 1) << "no catch-up burst";
    // With the frame above this makes 30 frames, exactly one second.
    engine.StepFrames(29, kFrame);
    EXPECT_EQ(fixed, c.stepsInNextSecond);
    EXPECT_NEAR(Time::fixedTime(), before + c.stepsInNextSecond * static_cast<double>(c.newStep), 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedStepChange,
                         ::testing::Values(StepChange{"halved", 0.02f, 50}, StepChange{"doubled", 0.08f, 12},
                                           StepChange{"unchanged", 0.04f, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pointers are set only after AddComponent has returned, so both hooks accept null until then.
struct Counted : Component {
    int* updates = nullptr;
    int* destroys = nullptr;
    void Update() override {
        if (updates) ++*updates;
    }
    void OnDestroy() override {
        if (destroys) ++*destroys;
    }
};

class EngineOrder : public ::testing::TestWithParam<bool> {};

// Each engine keeps its own objects, and tearing one down touches nothing of the other.
TEST_P(EngineOrder, TwoEnginesDestroyedInEitherOrder) {
    const bool firstGoesFirst = GetParam();
    int updatesA = 0, updatesB = 0, destroysA = 0, destroysB = 0;
    // a's object has to be created before b exists; afterwards Create would put it in b.
    auto a = std::make_unique<Engine>();
    auto* ca = GameObject::Create("a")->AddComponent<Counted>();
    ca->updates = &updatesA;
    ca->destroys = &destroysA;
    auto b = std::make_unique<Engine>();
    auto* cb = GameObject::Create("b")->AddComponent<Counted>();
    cb->updates = &updatesB;
    cb->destroys = &destroysB;
    EXPECT_EQ(ca->OwnerEngine(), a.get());
    EXPECT_EQ(cb->OwnerEngine(), b.get());
    EXPECT_EQ(Engine::Current(), b.get());

    // References pick the pair by role, so the checks below read the same for both orders.
    std::unique_ptr<Engine>& gone = firstGoesFirst ? a : b;
    std::unique_ptr<Engine>& kept = firstGoesFirst ? b : a;
    int& keptUpdates = firstGoesFirst ? updatesB : updatesA;
    gone.reset();
    EXPECT_EQ(firstGoesFirst ? destroysA : destroysB, 1);
    EXPECT_EQ(firstGoesFirst ? destroysB : destroysA, 0);
    // Destroying the newer engine makes the older one current again; destroying the older one
    // leaves the newer current.
    EXPECT_EQ(Engine::Current(), kept.get());

    kept->Step(kFrame);
    EXPECT_EQ(keptUpdates, 1) << "the other engine's teardown left this one's behaviours alone";
    auto* fresh = GameObject::Create("fresh");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->OwnerEngine(), kept.get());
    kept.reset();
    // One destroy each: the second teardown must not reach the first engine's component again.
    EXPECT_EQ(destroysA + destroysB, 2);
    EXPECT_EQ(Engine::Current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Orders, EngineOrder, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "CreationOrder" : "ReverseOrder"); });

TEST(EngineOwnership, AnOlderEnginesObjectsRunOnTheirOwnEngine) {
    Engine older;
    // Creates an object and reads the clock from inside Update, where the engine being stepped
    // should answer rather than the newest one.
    struct Spawner : Component {
        GameObject* spawned = nullptr;
        float seenDelta = 0;
        void Update() override {
            seenDelta = Time::deltaTime();
            if (!spawned) spawned = GameObject::Create("spawned");
        }
    };
    auto* spawner = GameObject::Create("s")->AddComponent<Spawner>();
    Engine newer;
    bool resumed = false;
    // The flag is a parameter, not a capture: a coroutine frame keeps its parameters, while a
    // lambda's captures stay in the closure object.
    auto body = [](bool& flag) -> Routine {
        co_await NextFrame{};
        flag = true;
    };
    spawner->StartRoutine(body(resumed));
    newer.Step(kFrame);
    EXPECT_FALSE(resumed) << "the routine belongs to the older engine";
    older.Step(0.1);
    EXPECT_TRUE(resumed);
    ASSERT_NE(spawner->spawned, nullptr);
    EXPECT_EQ(spawner->spawned->OwnerEngine(), &older) << "a frame of the older engine creates in it";
    EXPECT_FLOAT_EQ(spawner->seenDelta, 0.1f) << "its clocks are read during its frame";
    // The older engine counts as current only during its frame; afterwards the newer one is back.
    EXPECT_EQ(Engine::Current(), &newer);
    // "x" is created outside any frame, so it belongs to the newer engine while the spawner
    // belongs to the older.
    EXPECT_FALSE(GameObject::Create("x")->transform()->SetParent(spawner->transform()))
        << "no parenting across engines";
}

// A destroy hook that destroys its own object must not run a second time.
struct SelfDestroying : Component {
    int* destroys = nullptr;
    void OnDestroy() override {
        // Counts before destroying, so a nested second run would show as 2. There is no null
        // check: destroys must be set before anything can destroy the component.
        ++*destroys;
        GameObject::DestroyImmediate(gameObject());
        GameObject::DestroyImmediate(this);
    }
};

struct DestroyPath {
    const char* name;
    std::function<void(Engine&, SelfDestroying*)> destroy;
};

class DestroyHookOnce : public ::testing::TestWithParam<DestroyPath> {};

TEST_P(DestroyHookOnce, RunsOnceWhenItDestroysItsOwnObject) {
    int destroys = 0;
    {
        Engine engine;
        auto* go = GameObject::Create("self");
        auto* c = go->AddComponent<SelfDestroying>();
        c->destroys = &destroys;
        // The reference must turn false once the object is destroyed, whichever path did it. Two
        // paths start from the component alone, and there the hook itself takes the object down.
        Ref<GameObject> ref = go;
        GetParam().destroy(engine, c);
        // Carries out the destructions that wait for the end of the frame.
        engine.Step(kFrame);
        EXPECT_FALSE(ref);
    }
    // Checked after the engine is gone, so a repeat during teardown would count too.
    EXPECT_EQ(destroys, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DestroyHookOnce,
    ::testing::Values(
        DestroyPath{"ObjectNow", [](Engine&, SelfDestroying* c) { GameObject::DestroyImmediate(c->gameObject()); }},
        DestroyPath{"ComponentNow", [](Engine&, SelfDestroying* c) { GameObject::DestroyImmediate(c); }},
        DestroyPath{"ObjectAtFrameEnd", [](Engine&, SelfDestroying* c) { GameObject::Destroy(c->gameObject()); }},
        DestroyPath{"ComponentAtFrameEnd", [](Engine&, SelfDestroying* c) { GameObject::Destroy(c); }},
        DestroyPath{"SceneUnload", [](Engine& e, SelfDestroying*) { e.DestroySceneObjects(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DestroyHookOnce, RunsOnceInEngineTeardown) {
    int destroys = 0;
    {
        Engine engine;
        GameObject::Create("self")->AddComponent<SelfDestroying>()->destroys = &destroys;
    }
    EXPECT_EQ(destroys, 1);
}

// The clocks are the current engine's as engines come and go, and the starting values with
// none alive.
TEST(EngineOwnership, ClocksFollowTheCurrentEngine) {
    // A default-built state stands for the clocks when no engine is alive.
    const TimeState none;
    auto expectClocks = [](const TimeState& want, const char* where) {
        EXPECT_EQ(Time::deltaTime(), want.deltaTime) << where;
        EXPECT_EQ(Time::unscaledDeltaTime(), want.unscaledDeltaTime) << where;
        EXPECT_EQ(Time::time(), want.time) << where;
        EXPECT_EQ(Time::frameCount(), want.frameCount) << where;
        EXPECT_EQ(Time::fixedDeltaTime(), want.fixedDeltaTime) << where;
        EXPECT_EQ(Time::timeScale(), want.timeScale) << where;
    };
    expectClocks(none, "before any engine");
    {
        auto first = std::make_unique<Engine>();
        // The time scale here and the different fixed step on the second engine keep the two
        // states apart, so clocks read from the wrong engine fail the comparison.
        first->SetTimeScale(0.5f);
        first->Step(0.2);
        expectClocks(first->Time(), "one engine");
        auto second = std::make_unique<Engine>();
        second->SetFixedDeltaTime(0.02f);
        expectClocks(second->Time(), "the newer engine");
        // Stepping the older engine must not leave its clocks showing afterwards.
        first->Step(0.1);
        expectClocks(second->Time(), "after a frame of the older one");
        second.reset();
        expectClocks(first->Time(), "the newer one gone");
    }
    expectClocks(none, "every engine gone");
}

} // namespace
