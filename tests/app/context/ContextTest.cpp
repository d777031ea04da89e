/*
 * Drives the dungeon and application contexts through a real engine stepped by hand and compares
 * what happened, and in which frame, with an exact list. Fake contexts and fake run steps write to
 * one shared event log through Note, which stamps each entry with the frame number. The fixture
 * owns the engine and the log, and clears the global binder after each test. Other tests use the
 * same fixture to check skill event filtering, pools, routines and service slots that outlive
 * their component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "app/context/Binder.h"
#include "app/context/Context.h"
#include "app/context/DungeonContext.h"
#include "app/context/RoutineExecutor.h"
#include "app/context/ServiceSlot.h"
#include "dungeon_view/Binder.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace ctx_test {

// Points at the running fixture's list and is null otherwise, in which case Note does nothing.
std::vector<std::string>* g_events = nullptr;
// An entry reads like "L.init@3", so a shift of a single frame makes the comparison fail.
void Note(const std::string& e) {
    if (g_events) g_events->push_back(e + "@" + std::to_string(engine::Time::frameCount()));
}

// Carries no state: the tests only need a component whose parent and lifetime can be observed.
class Service final : public engine::Component {};

// A context whose mapBindings has `Steps` steps, each yielding one frame; it registers one
// component service in its own slot, like a layer locator.
template <int Steps, char Name> class StepContext : public App::Context {
public:
    // Each instantiation of the template has its own static slot, so the L, V and A contexts do
    // not overwrite one another's service. The slot outlives the context object, so cleanup has to
    // clear it.
    static inline App::ServiceSlot<Service> s_slot;
    engine::Routine mapBindings(bool allocate) override {
        for (int i = 1; i <= Steps; ++i) {
            Note(std::string(1, Name) + ".step" + std::to_string(i) + (allocate ? "+pools" : ""));
            // Only the first step creates the service; later steps would otherwise replace the
            // slot's entry and lose track of the earlier one.
            if (i == 1) s_slot.Set(createPersistentSceneObject<Service>(Tm()));
            // The last step yields too, so onInitialize comes one frame after it: three steps at
            // frames 0, 1 and 2, then init at frame 3.
            co_await engine::NextFrame{};
        }
    }
    void onAwake() override { Note(std::string(1, Name) + ".awake"); }
    void onInitialize() override { Note(std::string(1, Name) + ".init"); }
    void onCleanup() override {
        // Records whether the shared roots still exist at this moment, which is what the teardown
        // test checks.
        Note(std::string(1, Name) + ".cleanup" + (App::Binder::PersistentObjectRootTm() ? "(roots)" : "(no roots)"));
        // The slot must be read before it is cleared, as it is the only reference kept to the
        // service.
        destroyPersistentSceneObject(s_slot.Get());
        s_slot.Clear();
    }
};
using LogicContext = StepContext<3, 'L'>;
using ViewContext = StepContext<2, 'V'>;
using AiContext = StepContext<1, 'A'>;

// Stands in for the game side of a run. The calls that matter for order go to the event log, while
// skill assignments and resets are counted in fields.
class FakeSteps final : public App::IDungeonRunSteps {
public:
    // The optional models a run with or without a hero; tests change it in place.
    std::optional<int> hero = 7;
    std::vector<int> assigned;
    int resets = 0;
    void EnableAdsDrop() override { Note("ads.on"); }
    void DisableAdsDrop() override { Note("ads.off"); }
    // Notes on both sides of the yield show that the caller waits for this routine to finish
    // before going on.
    engine::Routine InitializeGameState() override {
        Note("initGameState");
        co_await engine::NextFrame{};
        Note("initGameState.end");
    }
    void ClearTimePauseSources() override { Note("time.clear"); }
    engine::Routine EndGameplay() override {
        // The roots are expected to be present here and gone by the contexts' cleanup.
        Note(std::string("endGameplay") + (App::Binder::PersistentObjectRootTm() ? "(roots)" : "(no roots)"));
        co_await engine::NextFrame{};
        Note("endGameplay.end");
    }
    void SubscribeSkillEvents(App::DungeonContext&) override { Note("subscribe"); }
    void UnsubscribeSkillEvents(App::DungeonContext&) override { Note("unsubscribe"); }
    std::optional<int> PrimaryHeroUnitId() const override { return hero; }
    void AssignActiveSkill(int id) override { assigned.push_back(id); }
    void ResetAssignedSkill() override { ++resets; }
};

// Counts into an integer owned by the creator, which must outlive any call to forceReturnAll.
// Several pools can share one counter.
struct CountingPool final : IGenericObjectPool {
    int* calls;
    explicit CountingPool(int* c) : calls(c) {}
    void forceReturnAll() override { ++*calls; }
};

class PoolContext final : public App::Context {
public:
    int returned = 0;
    engine::Routine mapBindings(bool allocate) override {
        // Pools are added only when allocation is requested; both count into the same field, so
        // one reset of all pools raises it by 2.
        if (allocate) {
            m_persistentObjectPools.push_back(std::make_shared<CountingPool>(&returned));
            m_persistentObjectPools.push_back(std::make_shared<CountingPool>(&returned));
        }
        co_await engine::NextFrame{};
    }
    void onCleanup() override {}
};

} // namespace ctx_test

using namespace ctx_test;

namespace {
struct ContextFixture : ::testing::Test {
    // Declared first, so it exists before the list and is destroyed after it.
    engine::Engine engine;
    std::vector<std::string> events;
    ContextFixture() { g_events = &events; }
    ~ContextFixture() override {
        // The list is destroyed before the engine, so the pointer is cleared first; a late Note
        // then does nothing instead of writing to a dead list.
        g_events = nullptr;
        // The binder's entries are global and would carry over into the next test.
        App::Binder::ClearAll();
    }
    void Frames(int n) { engine.StepFrames(n, 1.0 / 30); }
};
} // namespace

// Each context is brought up one step per frame, in order; the next starts only after the
// previous one's onInitialize; the game state follows, then the skill handlers.
TEST_F(ContextFixture, RunBuildBringsContextsUpOneStepPerFrameInOrder) {
    auto* dc = engine::GameObject::Create("Battle")->AddComponent<App::DungeonContext>();
    auto steps = std::make_shared<FakeSteps>();
    // The order of the factories is the order of bring-up and, later, of cleanup.
    dc->Configure(
        {App::DungeonContext::ContextFactory<LogicContext>(), App::DungeonContext::ContextFactory<ViewContext>(),
         App::DungeonContext::ContextFactory<AiContext>()},
        steps);
    // Starting a routine runs it at once up to its first yield, so both roots exist before any
    // frame is stepped.
    auto handle = dc->StartRoutine(dc->StartGame());
    EXPECT_TRUE(App::Binder::PersistentObjectRootTm());
    EXPECT_TRUE(App::Binder::DynamicObjectRootTm());
    // The run needs 3 + 2 + 1 frames for the contexts and 1 for the game state, 7 in all, so 10
    // leaves a margin.
    Frames(10);
    EXPECT_FALSE(handle.IsRunning());
    // All three contexts awake in frame 0, before the first mapping step. A context's init shares
    // its frame with the first step of the next one, so switching contexts costs no extra frame.
    const std::vector<std::string> expected{
        "ads.on@0",        "L.awake@0",       "V.awake@0", "A.awake@0",       "L.step1+pools@0",
        "L.step2+pools@1", "L.step3+pools@2", "L.init@3",  "V.step1+pools@3", "V.step2+pools@4",
        "V.init@5",        "A.step1+pools@5", "A.init@6",  "initGameState@6", "initGameState.end@7",
        "subscribe@7"};
    EXPECT_EQ(events, expected);

    ASSERT_EQ(dc->BattleContextRoots().size(), 3u);
    auto* logic = dynamic_cast<LogicContext*>(dc->BattleContextRoots()[0].Get());
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->gameObject()->name(), EngineUtils::TypeName(typeid(LogicContext)));
    EXPECT_TRUE(logic->gameObject()->persistent());
    EXPECT_EQ(logic->Tm(), logic->transform());
    // The service hangs under the context's object and is kept across scene loads.
    Service* service = LogicContext::s_slot.Get();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->transform()->parent(), logic->Tm());
    EXPECT_EQ(service->gameObject()->name(), EngineUtils::TypeName(typeid(Service)));
    EXPECT_EQ(App::Binder::PersistentObjectRootTm()->gameObject()->name(), "PersistentObjectRoot");
    EXPECT_EQ(App::Binder::DynamicObjectRootTm()->gameObject()->name(), "DynamicObjectRoot");
    EXPECT_TRUE(App::Binder::DynamicObjectRootTm()->gameObject()->persistent());
}

// Teardown: the game ends, the roots go, one frame later the contexts clean up in creation
// order (the roots already gone) and their objects are destroyed.
TEST_F(ContextFixture, RunTeardownClearsRootsAFrameBeforeCleanupInOrder) {
    auto* dc = engine::GameObject::Create("Battle")->AddComponent<App::DungeonContext>();
    auto steps = std::make_shared<FakeSteps>();
    dc->Configure(
        {App::DungeonContext::ContextFactory<LogicContext>(), App::DungeonContext::ContextFactory<ViewContext>(),
         App::DungeonContext::ContextFactory<AiContext>()},
        steps);
    dc->StartRoutine(dc->StartGame());
    Frames(10);
    // Taken as a copy because teardown empties the dungeon context's own list; the copies then
    // show that the objects are gone.
    std::vector<engine::Ref<App::Context>> contexts = dc->BattleContextRoots();
    engine::Ref<engine::Transform> root(App::Binder::PersistentObjectRootTm());
    engine::Ref<Service> service(LogicContext::s_slot.Get());
    // Drops the bring-up entries. The frame count goes on, so teardown begins at frame 10.
    events.clear();
    // The bars and ribbons are null because only the registration of the HUD matters here.
    struct Hud final : PlayerView::IDungeonHud {
        PlayerView::IAnimatedProgressBar* SuperFrenzyBar() override { return nullptr; }
        PlayerView::IFloorProgressionRibbon* FloorProgressionRibbon() override { return nullptr; }
        PlayerView::ISuperFrenzyFloorProgressionRibbon* SuperFrenzyFloorProgressionRibbon() override { return nullptr; }
        void ShowSuperFrenzyUI(bool) override {}
    };
    PlayerView::Binder::SetDungeonHud(std::make_shared<Hud>());

    auto handle = dc->StartRoutine(dc->FinishGame());
    Frames(5);
    EXPECT_FALSE(handle.IsRunning());
    // The end of the game takes frame 10 to 11, and one more yield separates the removal of the
    // roots from the cleanups in frame 12. Skill handlers are unsubscribed last.
    const std::vector<std::string> expected{"ads.off@10",
                                            "time.clear@10",
                                            "endGameplay(roots)@10",
                                            "endGameplay.end@11",
                                            "L.cleanup(no roots)@12",
                                            "V.cleanup(no roots)@12",
                                            "A.cleanup(no roots)@12",
                                            "unsubscribe@12"};
    EXPECT_EQ(events, expected);
    EXPECT_FALSE(App::Binder::PersistentObjectRootTm());
    EXPECT_FALSE(root);
    EXPECT_FALSE(service);
    for (const auto& c : contexts) EXPECT_FALSE(c);
    EXPECT_TRUE(dc->BattleContextRoots().empty());
    EXPECT_EQ(PlayerView::Binder::DungeonHud(), nullptr) << "the view's run entries go with the run";
}

TEST_F(ContextFixture, SkillEventsReachOnlyThePrimaryHero) {
    auto* dc = engine::GameObject::Create("Battle")->AddComponent<App::DungeonContext>();
    auto steps = std::make_shared<FakeSteps>();
    // No contexts and no started game: the handlers are called directly, and the fake's hero id 7
    // decides which calls pass.
    dc->Configure({}, steps);
    dc->OnUnlockActiveSkill(8, 3);
    dc->OnResetActiveSkillAll(8);
    EXPECT_TRUE(steps->assigned.empty());
    EXPECT_EQ(steps->resets, 0);
    dc->OnUnlockActiveSkill(7, 3);
    dc->OnResetActiveSkillAll(7);
    EXPECT_EQ(steps->assigned, std::vector<int>{3});
    EXPECT_EQ(steps->resets, 1);
    // With no primary hero even the id that matched before is ignored, so the count stays at 1.
    steps->hero.reset();
    dc->OnUnlockActiveSkill(7, 4);
    EXPECT_EQ(steps->assigned.size(), 1u);
}

TEST_F(ContextFixture, ContextHelpers) {
    auto* pools = EngineUtils::InstantiateSceneObjectWithComponent<PoolContext>();
    // The context is initialised by hand, outside a dungeon run; one frame is enough because its
    // mapping yields once.
    auto running = pools->StartRoutine(pools->initialize(true));
    Frames(1);
    EXPECT_FALSE(running.IsRunning());
    ASSERT_EQ(pools->PersistentObjectPools().size(), 2u);
    pools->forceResetObjectPools();
    EXPECT_EQ(pools->returned, 2);

    // Nothing for a null or an already destroyed component.
    App::Context::destroyPersistentSceneObject(nullptr);
    auto* s = pools->createPersistentSceneObject<Service>(pools->Tm());
    engine::GameObject::DestroyImmediate(s->gameObject());
    App::Context::destroyPersistentSceneObject(s);

    // An existing object keeps its component and moves under the parent.
    auto* existing = engine::GameObject::Create("Existing");
    auto* own = existing->AddComponent<Service>();
    EXPECT_EQ(pools->createPersistentSceneObject<Service>(existing, pools->Tm()), own);
    EXPECT_EQ(existing->transform()->parent(), pools->Tm());

    // A grandchild of the context, to show that deactivation goes deeper than the direct children.
    auto* child = engine::GameObject::Create("Child", existing->transform());
    pools->deactivateChildren();
    // The context's own object is switched off as well, not just those below it.
    EXPECT_FALSE(pools->gameObject()->activeSelf());
    EXPECT_FALSE(existing->activeSelf());
    EXPECT_FALSE(child->activeSelf());
}

TEST_F(ContextFixture, AppContextRunsRoutinesAndRegistersNothing) {
    auto* app = EngineUtils::InstantiateSceneObjectWithComponent<App::AppContext>();
    EXPECT_TRUE(app->gameObject()->persistent());
    App::IRoutineExecutor& exec = *app;
    int ticks = 0;
    // Never ends by itself, so only stopping it from outside halts the count. The counter is held
    // by reference and must outlive the routine's last step.
    auto body = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_await engine::NextFrame{};
        }
    };
    auto h = exec.StartRoutine(body(ticks));
    Frames(2);
    // One tick comes from the start itself and two from the frames.
    EXPECT_EQ(ticks, 3);
    exec.StopAllRoutines();
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(h.IsRunning());

    auto init = app->StartRoutine(app->mapBindings(true));
    EXPECT_TRUE(init.IsRunning());
    Frames(1);
    EXPECT_FALSE(init.IsRunning());

    auto* executor = engine::GameObject::Create("Exec")->AddComponent<App::RoutineExecutor>();
    int other = 0;
    // The call goes through the interface, and the first tick happens without stepping a frame.
    static_cast<App::IRoutineExecutor*>(executor)->StartRoutine(body(other));
    EXPECT_EQ(other, 1);
}

TEST_F(ContextFixture, LocatorSlotsReadAsGoneOnceTheirComponentIsDestroyed) {
    auto* app = EngineUtils::InstantiateSceneObjectWithComponent<App::AppContext>();
    App::Binder::SetAppContext(app);
    EXPECT_EQ(App::Binder::AppContext(), app);
    // Destroy takes effect when a frame is stepped, unlike DestroyImmediate below, so the slot is
    // read after Frames(1).
    engine::GameObject::Destroy(app->gameObject());
    Frames(1);
    EXPECT_EQ(App::Binder::AppContext(), nullptr);

    // Destroyed while something still holds its memory: the slot reads the destroyed flag.
    auto* held = engine::GameObject::Create("Held")->AddComponent<Service>();
    App::ServiceSlot<Service> slot;
    slot.Set(held);
    EXPECT_EQ(slot.Get(), held);
    // This reference keeps the memory alive, so a null result below cannot come from expired
    // memory.
    const std::shared_ptr<engine::Object> keep = held->weak_from_this().lock();
    engine::GameObject::DestroyImmediate(held->gameObject());
    EXPECT_EQ(slot.Get(), nullptr);

    auto meta = std::make_shared<App::ConfigMeta>();
    App::Binder::SetConfigMeta(meta);
    EXPECT_EQ(App::Binder::ConfigMeta(), meta.get());
    App::Binder::SetConfigMeta(nullptr);
    EXPECT_EQ(App::Binder::ConfigMeta(), nullptr);
}
