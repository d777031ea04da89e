/*
 * Exercises the routine, state and object helpers and the singleton lookup inside a live engine.
 * The fixture supplies one engine, one object and one component that counts its enable and disable
 * calls, and routines are started on that component. The singleton tests build their own engines,
 * because they depend on which objects exist and on an engine ending. A handle variable and the
 * routine behind it are checked separately, since the helpers treat them differently.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/scene/BehaviourSingleton.h"
#include "foundation/scene/EngineUtils.h"

namespace {

// The counters reveal redundant state changes, which the enabled flag alone would not show.
struct Host : engine::Component {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Passing itself as the template argument lets Instance() return a Single*; id tells the instances
// apart in the tests.
struct Single : BehaviourSingleton<Single> {
    int id = 0;
};

// Member order matters: the object is created after the engine, and the component is added to that
// object. A new set is built for each test.
struct EngineUtilsTest : ::testing::Test {
    engine::Engine engine;
    engine::GameObject* go = engine::GameObject::Create("host");
    Host* host = go->AddComponent<Host>();
};

// Suspends n times; with n = 0 it reaches the end without suspending. The flag is held by
// reference, so the caller's variable must outlive the routine.
engine::Routine Frames(int n, bool& ended) {
    for (int i = 0; i < n; ++i) co_await engine::NextFrame{};
    ended = true;
}

TEST_F(EngineUtilsTest, RoutineRunningFollowsTheVariableNotTheRoutine) {
    bool ended = false;
    engine::RoutineHandle h = EngineUtils::StartRoutine(host, Frames(1, ended));
    // RoutineRunning asks whether the variable holds a handle, while IsRunning asks the routine
    // itself. They part once the routine finishes in the next step.
    EXPECT_TRUE(EngineUtils::RoutineRunning(h));
    engine.Step(0.033);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(EngineUtils::RoutineRunning(h)); // until the owner clears it
    EngineUtils::StopRoutine(host, h);
    EXPECT_FALSE(EngineUtils::RoutineRunning(h));
    EngineUtils::StopRoutine(host, h); // empty: nothing happens
    EXPECT_FALSE(h.HasValue());
}

TEST_F(EngineUtilsTest, StopRoutineStopsAndClears) {
    bool ended = false;
    engine::RoutineHandle h = EngineUtils::StartRoutine(host, Frames(3, ended));
    // Stopping clears the variable passed in, but the copy still refers to the routine, so it can
    // show that the routine itself was stopped.
    engine::RoutineHandle copy = h;
    EngineUtils::StopRoutine(host, h);
    EXPECT_FALSE(h.HasValue());
    EXPECT_FALSE(copy.IsRunning());
    // Five frames are more than the three the routine would have needed to set the flag.
    engine.StepFrames(5, 0.033);
    EXPECT_FALSE(ended);
}

TEST_F(EngineUtilsTest, StartRoutineThatEndsAtOnceLeavesNoHandle) {
    bool ended = false;
    // The body runs inside StartRoutine up to its first wait. Without a wait it is finished on
    // return, and an empty handle comes back, so the owner has nothing to clear.
    engine::RoutineHandle h = EngineUtils::StartRoutine(host, Frames(0, ended));
    EXPECT_TRUE(ended);
    EXPECT_FALSE(EngineUtils::RoutineRunning(h));
    EXPECT_FALSE(EngineUtils::StartRoutine(nullptr, Frames(0, ended)).HasValue());
}

TEST_F(EngineUtilsTest, StateChangesOnlyWhenDifferent) {
    // Taken as a baseline because adding the component may already have raised OnEnable.
    int enables = host->enables;
    EngineUtils::SetEnabledStateIfDifferent(host, true);
    EXPECT_EQ(host->enables, enables);
    EngineUtils::SetEnabledStateIfDifferent(host, false);
    EXPECT_FALSE(host->enabled());
    EngineUtils::SetEnabledStateIfDifferent(host, true);
    EXPECT_EQ(host->enables, enables + 1);

    EngineUtils::SetActiveStateIfDifferent(go, true);
    EXPECT_EQ(host->enables, enables + 1);
    EngineUtils::SetActiveStateIfDifferent(go, false);
    EXPECT_FALSE(go->activeSelf());
    // Reactivating the object raises OnEnable on its enabled component, so the count is now two
    // above the baseline: one from the component's flag and one from the object's.
    EngineUtils::SetActiveStateIfDifferent(go, true);
    EXPECT_EQ(host->enables, enables + 2);
    // Null is accepted and ignored by both helpers.
    EngineUtils::SetEnabledStateIfDifferent(nullptr, true);
    EngineUtils::SetActiveStateIfDifferent(nullptr, true);
}

TEST_F(EngineUtilsTest, QuitApplicationAsksTheEngine) {
    EXPECT_FALSE(engine.QuitRequested());
    EngineUtils::QuitApplication();
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(EngineUtilsTest, InstantiateSceneObjectWithComponentSitsAtTheParentsOrigin) {
    go->transform()->SetPosition({5, 6, 7});
    // The new object gets local position zero, so its world position equals the parent's (5, 6,
    // 7).
    Single* s = EngineUtils::InstantiateSceneObjectWithComponent<Single>(go->transform());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name(), EngineUtils::TypeName(typeid(Single)));
    // Searched for as a part, since Single sits in an unnamed namespace whose spelling in type
    // names depends on the compiler.
    EXPECT_NE(s->gameObject()->name().find("Single"), std::string::npos);
    EXPECT_EQ(s->transform()->parent(), go->transform());
    EXPECT_EQ(s->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(s->transform()->position(), engine::Vector3(5, 6, 7));

    Host* root = EngineUtils::InstantiateSceneObjectWithComponent<Host>();
    EXPECT_EQ(root->transform()->parent(), nullptr);
}

TEST(TypeNameTest, FullNameWithNamespaces) {
    EXPECT_EQ(EngineUtils::TypeName(typeid(engine::Transform)), "engine::Transform");
}

TEST(BehaviourSingletonTest, FindsCachesAndRefindsAfterDestroy) {
    engine::Engine engine;
    EXPECT_EQ(Single::Instance(), nullptr); // never creates one

    auto* inactive = engine::GameObject::Create("inactive");
    inactive->SetActive(false);
    inactive->AddComponent<Single>()->id = 1;
    EXPECT_EQ(Single::Instance(), nullptr); // only active objects count

    auto* a = engine::GameObject::Create("a")->AddComponent<Single>();
    a->id = 2;
    auto* b = engine::GameObject::Create("b")->AddComponent<Single>();
    b->id = 3;
    EXPECT_EQ(Single::Instance(), a);
    // This object was created before a, so a fresh search would now return it; getting a again
    // proves that the cached instance is used.
    inactive->SetActive(true);
    EXPECT_EQ(Single::Instance(), a); // cached

    // Destroying the cached instance forces a new search. It finds id 1 and not b's id 3, because
    // the reactivated object is older.
    engine::GameObject::DestroyImmediate(a->gameObject());
    Single* next = Single::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->id, 1); // first active in creation order
}

TEST(BehaviourSingletonTest, CacheDoesNotOutliveItsEngine) {
    {
        // The inner scope ends this engine while the cache is filled; a stale pointer would show
        // up as a non-null result under the second engine.
        engine::Engine first;
        engine::GameObject::Create("s")->AddComponent<Single>();
        EXPECT_NE(Single::Instance(), nullptr);
    }
    engine::Engine second;
    EXPECT_EQ(Single::Instance(), nullptr);
}

} // namespace
