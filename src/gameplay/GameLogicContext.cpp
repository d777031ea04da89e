#include "gameplay/GameLogicContext.h"

#include "app/config/Layers.h"
#include "gameplay/ActionHistorySystem.h"
#include "gamedata/run/CharacterResources.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/state/GameplayStateMachine.h"

namespace GameLogic {
namespace {

// Stands in when no simulation registered its factory: every simulation entry stays empty.
ILogicSystemFactory& NoSimulation() {
    static ILogicSystemFactory none;
    return none;
}

// The values are matched by position to the fields of RunPoolSettings; the last one is prewarm.
RunPoolSettings PoolOn(int layer, int initialCapacity) {
    return RunPoolSettings{layer, initialCapacity, ObjectPoolExpansionMethod::DOUBLE, true};
}

// Destroys a registered system with its object and empties the entry.
template <class Slot> void DestroySystem(Slot& slot) {
    // The component has to be read before Clear, which drops the slot's reference to it.
    App::Context::destroyPersistentSceneObject(slot.Component());
    slot.Clear();
}

} // namespace

engine::Routine GameLogicContext::mapBindings(bool allocatePersistentObjectPools) {
    // Held for the whole routine, so that a factory replaced meanwhile does not change this run.
    const std::shared_ptr<ILogicSystemFactory> held = s_systemFactory;
    // The reference stays valid across the waits below because held lives in the coroutine's
    // frame.
    ILogicSystemFactory& factory = held ? *held : NoSimulation();

    Binder::SetGameLogicContext(this);
    Binder::SetRoutineExecutor(this);
    co_await engine::NextFrame{};

    // Without allocation the pool entries are left as they are, and the routine waits six times
    // instead of eight.
    if (allocatePersistentObjectPools) {
        CreateCharacterPool(factory);
        co_await engine::NextFrame{};
        CreateProjectilePool(factory);
        co_await engine::NextFrame{};
        CreateDungeonBoostPool(factory);
        CreateGameState();
        co_await engine::NextFrame{};
    } else {
        CreateGameState();
        co_await engine::NextFrame{};
    }

    CreateCharacterResources();
    co_await engine::NextFrame{};
    // The numbers match the cases of CreateSystemsOfStep. There is no wait after step 8, so the
    // routine ends in the frame that makes the last systems. A further step needs a new case and
    // both bounds raised.
    for (int step = 5; step <= 8; ++step) {
        CreateSystemsOfStep(step, factory);
        if (step < 8) co_await engine::NextFrame{};
    }
}

void GameLogicContext::CreateCharacterPool(ILogicSystemFactory& factory) {
    RunPool<ICharacterInstance> p = factory.CreateCharacterPool(PoolOn(App::Layers::CHARACTERS, 32));
    // Set even when the factory made no pool, so an earlier run's pool does not linger; the list
    // below takes only non-null ones.
    Binder::SetCharacterPool(p.pool);
    if (p.generic) m_persistentObjectPools.push_back(p.generic);
}

void GameLogicContext::CreateProjectilePool(ILogicSystemFactory& factory) {
    RunPool<ProjectileInstance> p = factory.CreateProjectilePool(PoolOn(App::Layers::PROJECTILES, 64));
    Binder::SetProjectilePool(p.pool);
    if (p.generic) m_persistentObjectPools.push_back(p.generic);
}

void GameLogicContext::CreateDungeonBoostPool(ILogicSystemFactory& factory) {
    RunPool<IDungeonBoost> p = factory.CreateDungeonBoostPool(PoolOn(App::Layers::DUNGEON_BOOSTS, 32));
    Binder::SetDungeonBoostPool(p.pool);
    if (p.generic) m_persistentObjectPools.push_back(p.generic);
}

// Player and dungeon start out null, so a new run has a game state before it has either of them.
void GameLogicContext::CreateGameState() { Binder::SetGameState(std::make_shared<GameState>()); }

void GameLogicContext::CreateCharacterResources() {
    Binder::SetCharacterResources(std::make_shared<CharacterResources>());
}

// A system can rely only on entries filled before it: while step 6 creates the health system, the
// time system of step 5 is registered but the buff system of step 7 is not.
void GameLogicContext::CreateSystemsOfStep(int step, ILogicSystemFactory& factory) {
    App::Context& self = *this;
    switch (step) {
    case 5:
        // Made here and not by the factory, as is the action history in step 8, so both exist even
        // without a simulation.
        Binder::SetGameplayStateMachine(createPersistentSceneObject<GameplayStateMachine>(Tm()));
        Binder::SetTimeSystem(factory.CreateTimeSystem(self));
        Binder::SetDeathSystem(factory.CreateDeathSystem(self));
        Binder::SetSkillSystem(factory.CreateSkillSystem(self));
        Binder::SetLotterySystem(factory.CreateLotterySystem(self));
        Binder::SetRecoveryMedicineSystem(factory.CreateRecoveryMedicineSystem(self));
        break;
    case 6:
        Binder::SetCharacterSpawningSystem(factory.CreateCharacterSpawningSystem(self));
        Binder::SetHealthSystem(factory.CreateHealthSystem(self));
        break;
    case 7:
        Binder::SetStatusAilmentSystem(factory.CreateStatusAilmentSystem(self));
        Binder::SetBuffSystem(factory.CreateBuffSystem(self));
        Binder::SetTeleportSystem(factory.CreateTeleportSystem(self));
        Binder::SetPathfindingSystem(factory.CreatePathfindingSystem(self));
        break;
    case 8:
        Binder::SetDungeonBoostSpawningSystem(factory.CreateDungeonBoostSpawningSystem(self));
        Binder::SetDecoSpawningSystem(factory.CreateDecoSpawningSystem(self));
        Binder::SetAutoRecoveryMedicineSystem(factory.CreateAutoRecoveryMedicineSystem(self));
        Binder::SetActionHistorySystem(createPersistentSceneObject<ActionHistorySystem>(Tm()));
        Binder::SetBackgroundRewardSystem(factory.CreateBackgroundRewardSystem(self));
        Binder::SetSuperFrenzySystem(factory.CreateSuperFrenzySystem(self));
        break;
    default: break;
    }
}

// The game state and resources entries are emptied before the first system is destroyed, so
// teardown code in a system must not count on finding them. A system added to CreateSystemsOfStep
// needs its own line here too.
void GameLogicContext::onCleanup() {
    Binder::s_gameLogicContext.Clear();
    Binder::s_routineExecutor.Clear();
    Binder::s_gameState.Clear();
    Binder::s_characterResources.Clear();

    DestroySystem(Binder::s_gameplayStateMachine);
    DestroySystem(Binder::s_timeSystem);
    DestroySystem(Binder::s_deathSystem);
    DestroySystem(Binder::s_skillSystem);
    DestroySystem(Binder::s_lotterySystem);
    DestroySystem(Binder::s_recoveryMedicineSystem);
    DestroySystem(Binder::s_characterSpawningSystem);
    DestroySystem(Binder::s_healthSystem);
    DestroySystem(Binder::s_statusAilmentSystem);
    DestroySystem(Binder::s_buffSystem);
    DestroySystem(Binder::s_teleportSystem);
    DestroySystem(Binder::s_pathfindingSystem);
    DestroySystem(Binder::s_dungeonBoostSpawningSystem);
    DestroySystem(Binder::s_decoSpawningSystem);
    DestroySystem(Binder::s_autoRecoveryMedicineSystem);
    DestroySystem(Binder::s_actionHistorySystem);
    DestroySystem(Binder::s_backgroundRewardSystem);
    DestroySystem(Binder::s_superFrenzySystem);
    // The pools stay registered: the next run's creation replaces them.
}

} // namespace GameLogic
