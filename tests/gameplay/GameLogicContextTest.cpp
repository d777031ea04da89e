#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/context/AppContext.h"
#include "app/context/Binder.h"
#include "app/context/DungeonContext.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/scene/EngineUtils.h"
#include "gameplay/Binder.h"
#include "gameplay/DebugSystem.h"
#include "gameplay/GameLogicContext.h"
#include "gameplay/GameState.h"
#include "gameplay/state/GameplayStateMachine.h"
#include "gameplay/GameplayTestDoubles.h"
#include "gameplay/systems/IBackgroundRewardSystem.h"
#include "gameplay/systems/IBuffSystem.h"
#include "gameplay/systems/ICharacterSpawningSystem.h"
#include "gameplay/systems/IDeathSystem.h"
#include "gameplay/systems/IDecoSpawningSystem.h"
#include "gameplay/systems/IDungeonBoostSpawningSystem.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/systems/IHealthSystem.h"
#include "gameplay/systems/ILotterySystem.h"
#include "gameplay/systems/IPathfindingSystem.h"
#include "gameplay/systems/IRecoveryMedicineSystem.h"
#include "gameplay/systems/ISkillSystem.h"
#include "gameplay/systems/IStatusAilmentSystem.h"
#include "gameplay/systems/ISuperFrenzySystem.h"
#include "gameplay/systems/ITeleportSystem.h"
#include "gameplay/systems/ITimeSystem.h"
#include "gameplay/commands/CommandProcessor.h"
#include "gameplay/events/EventBus.h"

using namespace GameLogic;
using namespace gameplay_test;

namespace {

// Points at the log of the running test. It is global because the engine creates the systems and
// their enable callback has no path to the fixture; while it is null, systems and factory log
// nothing.
std::vector<std::string>* g_log = nullptr;
int64_t Frame() { return engine::Time::frameCount(); }

// One component standing in for every simulation system.
class FakeSystem final : public engine::Component,
                         public ITimeSystem,
                         public IDeathSystem,
                         public ISkillSystem,
                         public ILotterySystem,
                         public IRecoveryMedicineSystem,
                         public ICharacterSpawningSystem,
                         public IHealthSystem,
                         public IStatusAilmentSystem,
                         public IBuffSystem,
                         public ITeleportSystem,
                         public IPathfindingSystem,
                         public IDungeonBoostSpawningSystem,
                         public IDecoSpawningSystem,
                         public IBackgroundRewardSystem,
                         public ISuperFrenzySystem {
public:
    // This and the overrides below do nothing or return fixed values, because the tests look at
    // when a system is created, enabled and destroyed, not at what it computes.
    void AddTimePause(ITimePause*) override {}
    bool IsPause() const override { return false; }
    void Clear() override {}
    void killAllNonPersistentCharacters(bool) override {}
    bool allQueuedCharactersDestroyed() const override { return true; }
    void killCharacter(ICharacterInstance*, ICharacterInstance*, bool) override {}
    void endSkillCooldownTimers(SkillType) override {}
    void activateSkill(ICharacterInstance*, SkillType, float, ICharacterInstance*) override {}
    float getSkillCooldownNormalizedProgress(SkillType) const override { return 0; }
    float getSkillCooldownTimeRemaining(SkillType) const override { return 0; }
    void AwardBossRewards(IActiveDungeon*, const IDropEnemyGroup*, DungeonDropType) override {}
    double CalcurateCoinReward(int) const override { return 0; }
    void InitCoolTime(float) override {}
    void EndCooldownTimer() override {}
    void ActivateRecovery() override {}
    float GetCooldownNormalizedProgress() const override { return 0; }
    float GetCooldownTimeRemaining() const override { return 0; }
    int getPreviousMobSpawnpointIndex() const override { return 0; }
    void spawnRoomMinionHordeAtSpawnpoint(IRoom*, const IRoom::Spawnpoint*, int) override {}
    void TeleportCharacter(ICharacterInstance*, engine::Vector3, float) override {}
    void TeleportCharacterQueued(ICharacterInstance*, engine::Vector3) override {}
    void loadAllDecos(IRoom*) override {}
    void unloadAllDecos(IRoom*) override {}
    void StartStatusAilment(ICharacterInstance*, std::shared_ptr<StatusAilment>, float) override {}
    void StartBuff(ICharacterInstance*, std::shared_ptr<Buff>, float) override {}
    void EndBuff(Buff*) override {}
    void EndBuffsForCharacter(ICharacterInstance*) override {}
    float GetRateFromActiveBuffs(const ICharacterInstance*, BuffType) const override { return 1; }
    int GetNumberOfBuffsWithId(const ICharacterInstance*, const std::string&) const override { return 0; }
    void RefreshBuff(Buff*, float) override {}
    void RefreshBuff(Buff*, float, float) override {}
    void StartOrRefreshBuff(std::shared_ptr<Buff>, float) override {}
    bool HasBuff(const ICharacterInstance*, BuffType) const override { return false; }
    void ReceiveReward() override {}
    void ReceiveReward(int) override {}
    void End() override {}

protected:
    // Enable-time code sees the entries of earlier steps only.
    void OnEnable() override {
        // Runs while the component is being created, before the factory returns it for
        // registration, so a system does not see its own entry. The time system logs "time empty"
        // and the spawning system "spawning empty"; the health system, created next, is the first
        // to log both as set.
        if (g_log)
            g_log->push_back(std::string("enabled: time ") + (Binder::TimeSystem() ? "set" : "empty") + ", spawning " +
                             (Binder::CharacterSpawningSystem() ? "set" : "empty"));
    }
};

// Has no enable callback, so its creation leaves one line in the log where the other systems leave
// two.
class AutoMedicineStandIn final : public engine::Component {};

// Implements the typed and the generic pool interface on one object, so that it can be handed out
// as a pool of T and also be treated alike with pools of other types.
template <class T> class FakePool final : public IObjectPool<T>, public IGenericObjectPool {
public:
    ObjectPoolExpansionMethod ExpansionMethod() const override { return settings.expansionMethod; }
    void SetExpansionMethod(ObjectPoolExpansionMethod) override {}
    std::shared_ptr<IInstanceProvider<T>> InstanceProvider() const override { return nullptr; }
    void SetInstanceProvider(std::shared_ptr<IInstanceProvider<T>>) override {}
    int InitialCapacity() const override { return settings.initialCapacity; }
    std::shared_ptr<T> getObject() override { return nullptr; }
    void returnObject(T*) override {}
    void prewarm() override {}
    void destroy() override {}
    void forceReturnAll() override {}
    RunPoolSettings settings;
};

class FakeFactory final : public ILogicSystemFactory {
public:
    // Logs the settings with the name, so the expected log also proves what the context asked for:
    // capacity 32 with prewarm and doubling gives "CharacterPool(32,prewarm,double)@1" when called
    // in frame 1. A setting that is off adds no text.
    template <class T> RunPool<T> Pool(const char* name, const RunPoolSettings& s) {
        Note(name + std::string("(") + std::to_string(s.initialCapacity) + (s.prewarm ? ",prewarm" : "") +
             (s.expansionMethod == ObjectPoolExpansionMethod::DOUBLE ? ",double" : "") + ")");
        auto pool = std::make_shared<FakePool<T>>();
        pool->settings = s;
        return RunPool<T>::Of(pool);
    }
    template <class I> ComponentService<I> System(const char* name, App::Context& context) {
        // Logged before the object is created, since creation runs the enable callback; the other
        // way round, each "enabled" line would come before the name it belongs to.
        Note(name);
        FakeSystem* system = context.createPersistentSceneObject<FakeSystem>(context.Tm());
        // The Ref turns false once the component is destroyed, which lets the cleanup tests ask
        // for each system by name after it is gone.
        systems[name] = engine::Ref<FakeSystem>(system);
        return ComponentService<I>::Of(system);
    }
    void Note(const std::string& what) {
        if (g_log) g_log->push_back(what + "@" + std::to_string(Frame()));
    }

    // This and the overrides below pick the type and the log name; Pool and System do the work.
    // The names must match the expected log and the keys that tests look up in systems.
    RunPool<ICharacterInstance> CreateCharacterPool(const RunPoolSettings& s) override {
        return Pool<ICharacterInstance>("CharacterPool", s);
    }
    RunPool<ProjectileInstance> CreateProjectilePool(const RunPoolSettings& s) override {
        return Pool<ProjectileInstance>("ProjectilePool", s);
    }
    RunPool<IDungeonBoost> CreateDungeonBoostPool(const RunPoolSettings& s) override {
        return Pool<IDungeonBoost>("DungeonBoostPool", s);
    }
    ComponentService<ITimeSystem> CreateTimeSystem(App::Context& c) override {
        return System<ITimeSystem>("TimeSystem", c);
    }
    ComponentService<IDeathSystem> CreateDeathSystem(App::Context& c) override {
        return System<IDeathSystem>("DeathSystem", c);
    }
    ComponentService<ISkillSystem> CreateSkillSystem(App::Context& c) override {
        return System<ISkillSystem>("SkillSystem", c);
    }
    ComponentService<ILotterySystem> CreateLotterySystem(App::Context& c) override {
        return System<ILotterySystem>("LotterySystem", c);
    }
    ComponentService<IRecoveryMedicineSystem> CreateRecoveryMedicineSystem(App::Context& c) override {
        return System<IRecoveryMedicineSystem>("RecoveryMedicineSystem", c);
    }
    ComponentService<ICharacterSpawningSystem> CreateCharacterSpawningSystem(App::Context& c) override {
        return System<ICharacterSpawningSystem>("CharacterSpawningSystem", c);
    }
    ComponentService<IHealthSystem> CreateHealthSystem(App::Context& c) override {
        return System<IHealthSystem>("HealthSystem", c);
    }
    ComponentService<IStatusAilmentSystem> CreateStatusAilmentSystem(App::Context& c) override {
        return System<IStatusAilmentSystem>("StatusAilmentSystem", c);
    }
    ComponentService<IBuffSystem> CreateBuffSystem(App::Context& c) override {
        return System<IBuffSystem>("BuffSystem", c);
    }
    ComponentService<ITeleportSystem> CreateTeleportSystem(App::Context& c) override {
        return System<ITeleportSystem>("TeleportSystem", c);
    }
    ComponentService<IPathfindingSystem> CreatePathfindingSystem(App::Context& c) override {
        return System<IPathfindingSystem>("PathfindingSystem", c);
    }
    ComponentService<IDungeonBoostSpawningSystem> CreateDungeonBoostSpawningSystem(App::Context& c) override {
        return System<IDungeonBoostSpawningSystem>("DungeonBoostSpawningSystem", c);
    }
    ComponentService<IDecoSpawningSystem> CreateDecoSpawningSystem(App::Context& c) override {
        return System<IDecoSpawningSystem>("DecoSpawningSystem", c);
    }
    ComponentService<AutoRecoveryMedicineSystem> CreateAutoRecoveryMedicineSystem(App::Context& c) override {
        // The automatic medicine system is a simulation class that the logic layer knows by name
        // only and never reaches through: a stand-in component is registered under its slot.
        Note("AutoRecoveryMedicineSystem");
        // Created directly and not through System, which would add a FakeSystem. It is therefore
        // absent from systems, and the cleanup test checks its Binder entry instead of a Ref.
        auto* system = c.createPersistentSceneObject<AutoMedicineStandIn>(c.Tm());
        return {system, reinterpret_cast<AutoRecoveryMedicineSystem*>(system)};
    }
    ComponentService<IBackgroundRewardSystem> CreateBackgroundRewardSystem(App::Context& c) override {
        return System<IBackgroundRewardSystem>("BackgroundRewardSystem", c);
    }
    ComponentService<ISuperFrenzySystem> CreateSuperFrenzySystem(App::Context& c) override {
        return System<ISuperFrenzySystem>("SuperFrenzySystem", c);
    }

    std::map<std::string, engine::Ref<FakeSystem>> systems;
};

class FakeInterruptStore final : public IDungeonInterruptSystem {
public:
    void SaveDungeonInterruptData() override {}
    void SaveActionHistory() override {}
    void LoadDungeonInterruptData() override {}
    void DeleteDungeonInterruptData() override {}
    bool ExistDungeonInterruptData() const override { return false; }
    void UpdateGameplayData() override {}
    void SetInterruptDataGameStart(bool) override {}
    bool IsInterruptDataGameStart() const override { return false; }
};

// The log pointer, the system factory and the Binder entries are global, so the destructor empties
// them to keep one test from reaching into the next. Its body runs before the members are
// destroyed: g_log is null before the log goes, and the Binder is cleared while the engine still
// exists.
struct GameLogicContextTest : ::testing::Test {
    engine::Engine engine;
    std::vector<std::string> log;
    std::shared_ptr<FakeFactory> factory = std::make_shared<FakeFactory>();

    GameLogicContextTest() {
        g_log = &log;
        GameLogicContext::SetSystemFactory(factory);
    }
    ~GameLogicContextTest() override {
        g_log = nullptr;
        GameLogicContext::SetSystemFactory(nullptr);
        Binder::ClearAll();
        App::Binder::ClearAll();
    }

    // Starts the creation routine on a new context, starts the watcher beside it and runs the
    // given number of frames. Ten frames cover the whole start, whose last systems appear in frame
    // 8; a smaller number can stop it part way.
    GameLogicContext* Build(bool pools, int frames = 10) {
        auto* context = EngineUtils::InstantiateSceneObjectWithComponent<GameLogicContext>();
        // Runs up to its first wait inside this call, in frame 0; the watcher is started right
        // after it and so finds the context and the routine executor already registered, giving
        // "Context@0".
        m_run = context->StartRoutine(context->initialize(pools));
        // Entries registered without a factory call are noted as the routine passes them.
        auto watch = [](GameLogicContextTest* t) -> engine::Routine {
            bool context = false, state = false, resources = false, machine = false;
            for (;;) {
                if (!context && Binder::GameLogicContext() && Binder::RoutineExecutor()) t->Note("Context", context);
                if (!state && Binder::GameState()) t->Note("GameState", state);
                if (!resources && Binder::CharacterResources()) t->Note("CharacterResources", resources);
                if (!machine && Binder::GameplayStateMachine()) t->Note("GameplayStateMachine", machine);
                // Looking at the end of the frame puts an entry after the factory lines of the
                // same frame: "GameState@3" follows the third pool, and "GameplayStateMachine@5"
                // follows the five systems of frame 5.
                co_await engine::EndOfFrame{};
            }
        };
        // The fixture goes in as an argument, not as a capture: a coroutine copies its parameters
        // into its own frame, whereas captures stay in the closure, and this one ends with Build
        // while later steps may still resume the routine.
        m_watch = context->StartRoutine(watch(this));
        engine.StepFrames(frames, kFrame);
        return context;
    }
    void Note(const char* what, bool& seen) {
        seen = true;
        log.push_back(std::string(what) + "@" + std::to_string(Frame()));
    }
    engine::RoutineHandle m_run, m_watch;
};

// Frames 1 to 3 bring one pool each, with the game state at the end of frame 3; frame 4 brings the
// character resources, and frames 5 to 8 bring several systems each. Moving a system to another
// frame or past another system changes the log and fails the comparison.
TEST_F(GameLogicContextTest, CreationWithPoolsRegistersOneStepPerFrame) {
    Build(true);
    EXPECT_FALSE(m_run.IsRunning());
    const std::vector<std::string> expected{
        "Context@0",
        "CharacterPool(32,prewarm,double)@1",
        "ProjectilePool(64,prewarm,double)@2",
        "DungeonBoostPool(32,prewarm,double)@3",
        "GameState@3",
        "CharacterResources@4",
        "TimeSystem@5",
        "enabled: time empty, spawning empty",
        "DeathSystem@5",
        "enabled: time set, spawning empty",
        "SkillSystem@5",
        "enabled: time set, spawning empty",
        "LotterySystem@5",
        "enabled: time set, spawning empty",
        "RecoveryMedicineSystem@5",
        "enabled: time set, spawning empty",
        "GameplayStateMachine@5",
        "CharacterSpawningSystem@6",
        "enabled: time set, spawning empty",
        "HealthSystem@6",
        "enabled: time set, spawning set",
        "StatusAilmentSystem@7",
        "enabled: time set, spawning set",
        "BuffSystem@7",
        "enabled: time set, spawning set",
        "TeleportSystem@7",
        "enabled: time set, spawning set",
        "PathfindingSystem@7",
        "enabled: time set, spawning set",
        "DungeonBoostSpawningSystem@8",
        "enabled: time set, spawning set",
        "DecoSpawningSystem@8",
        "enabled: time set, spawning set",
        "AutoRecoveryMedicineSystem@8",
        "BackgroundRewardSystem@8",
        "enabled: time set, spawning set",
        "SuperFrenzySystem@8",
        "enabled: time set, spawning set",
    };
    EXPECT_EQ(log, expected);
    ASSERT_TRUE(Binder::GameLogicContext());
    EXPECT_EQ(Binder::GameLogicContext()->PersistentObjectPools().size(), 3u);
    EXPECT_EQ(Binder::CharacterPool()->InitialCapacity(), 32);
    EXPECT_EQ(Binder::ProjectilePool()->InitialCapacity(), 64);
    EXPECT_EQ(Binder::DungeonBoostPool()->InitialCapacity(), 32);

    // Each system on a persistent object of its own under the context.
    engine::Component* time = dynamic_cast<engine::Component*>(Binder::TimeSystem());
    ASSERT_TRUE(time);
    EXPECT_EQ(time->transform()->parent(), Binder::GameLogicContext()->Tm());
    EXPECT_TRUE(time->gameObject()->persistent());
    auto* machine = dynamic_cast<GameplayStateMachine*>(Binder::GameplayStateMachine());
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->gameObject()->name(), "GameLogic::GameplayStateMachine");
    EXPECT_EQ(machine->Behaviour(), machine);
}

// Without pools the routine goes straight to the game state, so entries come two frames earlier
// than above: GameState in frame 1 instead of 3, TimeSystem in 3 instead of 5.
TEST_F(GameLogicContextTest, CreationWithoutPoolsSkipsToTheGameStateAndKeepsThePools) {
    auto oldPool = std::make_shared<FakePool<ICharacterInstance>>();
    Binder::SetCharacterPool(oldPool);
    Build(false);
    EXPECT_FALSE(m_run.IsRunning());
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "Context@0");
    EXPECT_EQ(log[1], "GameState@1");
    EXPECT_EQ(log[2], "CharacterResources@2");
    EXPECT_EQ(log[3], "TimeSystem@3");
    EXPECT_EQ(log.back(), "enabled: time set, spawning set");
    for (const auto& line : log) EXPECT_EQ(line.find("Pool"), std::string::npos) << line;
    EXPECT_EQ(Binder::CharacterPool(), oldPool.get());
    EXPECT_TRUE(Binder::GameLogicContext()->PersistentObjectPools().empty());
}

TEST_F(GameLogicContextTest, CleanupEmptiesTheRunEntriesAndDestroysTheSystems) {
    // This and the next three entries are registered from outside the context, so its cleanup must
    // leave them in place.
    auto processor = std::make_shared<CommandProcessor>(nullptr);
    Binder::SetCommandProcessor(processor);
    auto* bus = engine::GameObject::Create("EventBus")->AddComponent<EventBus>();
    Binder::SetEventBus(bus);
    Binder::SetDungeonInterruptSystem(std::make_shared<FakeInterruptStore>());
    Binder::SetDebugSystem(engine::GameObject::Create("Debug")->AddComponent<DebugSystem>());

    GameLogicContext* context = Build(true);
    engine::Ref<FakeSystem> medicine = factory->systems["RecoveryMedicineSystem"];
    // Indexing the map with an unknown name adds an empty Ref, which is false as well. Asserting
    // first that it is set keeps the check after the cleanup from passing for a system that was
    // never made.
    ASSERT_TRUE(medicine);
    context->onCleanup();
    // The Refs are checked after one more frame, which gives the engine the chance to finish
    // destroying the objects.
    engine.Step(kFrame);

    EXPECT_FALSE(medicine) << "the recovery medicine system goes like every other system";
    for (const auto& [name, system] : factory->systems) EXPECT_FALSE(system) << name;
    EXPECT_FALSE(Binder::GameLogicContext());
    EXPECT_FALSE(Binder::RoutineExecutor());
    EXPECT_FALSE(Binder::GameState());
    EXPECT_FALSE(Binder::CharacterResources());
    EXPECT_FALSE(Binder::GameplayStateMachine());
    EXPECT_FALSE(Binder::TimeSystem());
    EXPECT_FALSE(Binder::RecoveryMedicineSystem());
    EXPECT_FALSE(Binder::AutoRecoveryMedicineSystem());
    EXPECT_FALSE(Binder::SuperFrenzySystem());
    // The pools are the exception among the entries this context made: they stay registered, and a
    // start without pools keeps them.
    EXPECT_TRUE(Binder::CharacterPool()) << "the pools wait for the next run";
    EXPECT_TRUE(Binder::ProjectilePool());
    EXPECT_TRUE(Binder::DungeonBoostPool());
    EXPECT_EQ(Binder::CommandProcessor(), processor.get());
    EXPECT_EQ(Binder::EventBus(), bus);
    EXPECT_TRUE(Binder::DungeonInterruptSystem());
    EXPECT_TRUE(Binder::DebugSystem());
    EXPECT_FALSE(Binder::DebugSystem()->IsShowAttackCooldownTime);
}

TEST_F(GameLogicContextTest, CleanupOfACreationStoppedPartWaySkipsTheEmptyEntries) {
    // Six frames end after the character spawning and health systems, one frame before the buff
    // system of frame 7, so some entries are set and others are still empty.
    GameLogicContext* context = Build(true, 6);
    // Stops the creation routine and the watcher, both started on this context, so no further
    // system appears during the step after the cleanup.
    context->StopAllRoutines();
    ASSERT_TRUE(Binder::TimeSystem());
    ASSERT_TRUE(Binder::HealthSystem());
    ASSERT_FALSE(Binder::BuffSystem());
    context->onCleanup();
    engine.Step(kFrame);
    EXPECT_FALSE(Binder::TimeSystem());
    EXPECT_FALSE(Binder::HealthSystem());
    EXPECT_FALSE(factory->systems["TimeSystem"]);
    EXPECT_FALSE(factory->systems["HealthSystem"]);
}

// The dungeon context of the application frame brings the logic context up and tears it down.
TEST_F(GameLogicContextTest, TheDungeonContextRunsTheLogicContextsWholeLife) {
    // Build is not used here: the dungeon context gets the logic context from the factory in its
    // list, and StartGame and FinishGame drive its start and cleanup.
    auto* battle = engine::GameObject::Create("Battle")->AddComponent<App::DungeonContext>();
    battle->Configure({App::DungeonContext::ContextFactory<GameLogicContext>()}, nullptr);
    auto start = battle->StartRoutine(battle->StartGame());
    // The start has to finish within nine frames, with the last system registered by then.
    engine.StepFrames(9, kFrame);
    EXPECT_FALSE(start.IsRunning());
    EXPECT_TRUE(Binder::SuperFrenzySystem());
    auto finish = battle->StartRoutine(battle->FinishGame());
    engine.StepFrames(3, kFrame);
    EXPECT_FALSE(finish.IsRunning());
    EXPECT_FALSE(Binder::GameLogicContext());
    EXPECT_FALSE(Binder::SuperFrenzySystem());
    EXPECT_FALSE(Binder::GameState());
}

} // namespace
