/*
 * Gives the game logic one static place to find its services, so that systems reach each other
 * without holding references. Each entry is a private static slot with a getter that returns a
 * plain pointer and a template setter that forwards its argument to the slot. Two slot types
 * decide the lifetime: service slots share ownership of their object, while component slots only
 * watch an object the scene owns. A getter can return null before registration, after clearing or
 * once a watched component is destroyed, so callers test the pointer at each use. ClearAll returns
 * the whole table to its empty state.
 */
#pragma once
#include <memory>
#include <utility>

#include "app/context/IRoutineExecutor.h"
#include "app/context/ServiceSlot.h"
#include "foundation/pools/IObjectPool.h"
#include "gameplay/ComponentSlot.h"
#include "gameplay/records/RunTypes.h"

namespace GameLogic {

// Declarations are enough here because the getters only hand out pointers, and they keep this
// widely included header from pulling in every system. Code that calls a method on an entry
// includes that type's own header as well.
class GameLogicContext;
class ICommandProcessor;
class IEventBus;
class IProjectileLauncher;
class GameState;
class IGameplayStateMachine;
class ITimeSystem;
class IDeathSystem;
class ISkillSystem;
class ILotterySystem;
class IRecoveryMedicineSystem;
class ICharacterSpawningSystem;
class IHealthSystem;
class IStatusAilmentSystem;
class IBuffSystem;
class ITeleportSystem;
class IPathfindingSystem;
class IDungeonBoostSpawningSystem;
class IDecoSpawningSystem;
class IActionHistorySystem;
class IBackgroundRewardSystem;
class ISuperFrenzySystem;
class Master;
class UserData;
class IDungeonInterruptSystem;
class DebugSystem;

// The logic layer's service locator. Each entry reads empty until something registers a value
// and holds it until it is replaced or cleared; an entry that holds a scene component reads as
// empty once the component is destroyed. Plain services are held shared (SetX with a
// shared_ptr), components are watched (SetX with the component).
// Application-wide entries (command processor, event bus, master and user data, unfinished-run
// store, debug switches) are filled at start-up; the others by the logic context of each run.
class Binder {
public:
    // The return type is written with its namespace because the getter has the same name as the
    // type, and inside the class the plain name means the function. The same applies to the other
    // entries named after their type.
    static GameLogic::GameLogicContext* GameLogicContext() { return s_gameLogicContext.Get(); }
    // The forwarding parameter lets one setter take whatever the slot accepts. A shared_ptr passed
    // as a temporary or through std::move is moved on to the slot, and a named one is passed as an
    // lvalue, so the caller keeps its own share.
    template <class T> static void SetGameLogicContext(T&& v) { s_gameLogicContext.Set(std::forward<T>(v)); }

    static App::IRoutineExecutor* RoutineExecutor() { return s_routineExecutor.Get(); }
    template <class T> static void SetRoutineExecutor(T&& v) { s_routineExecutor.Set(std::forward<T>(v)); }

    static GameLogic::ICommandProcessor* CommandProcessor() { return s_commandProcessor.Get(); }
    template <class T> static void SetCommandProcessor(T&& v) { s_commandProcessor.Set(std::forward<T>(v)); }

    // The bus for gameplay events, separate from the server layer's bus in Api::Binder. The action
    // history subscribes to both and has to test each for null on its own.
    static GameLogic::IEventBus* EventBus() { return s_eventBus.Get(); }
    template <class T> static void SetEventBus(T&& v) { s_eventBus.Set(std::forward<T>(v)); }

    // The plain pointer does not keep the state alive, so it suits use within one call. Code that
    // waits across frames should take the shared form below.
    static GameLogic::GameState* GameState() { return s_gameState.Get(); }
    // Holds the run's state for a caller that waits (a run cleaned up meanwhile stays readable).
    static std::shared_ptr<GameLogic::GameState> GameStateShared() { return s_gameState.Shared(); }
    template <class T> static void SetGameState(T&& v) { s_gameState.Set(std::forward<T>(v)); }

    // The pools are plain services: the slot shares ownership of them, so a pool stays alive until
    // its entry is replaced or cleared, whatever happens to the scene.
    static IObjectPool<GameLogic::ICharacterInstance>* CharacterPool() { return s_characterPool.Get(); }
    template <class T> static void SetCharacterPool(T&& v) { s_characterPool.Set(std::forward<T>(v)); }

    static IObjectPool<GameLogic::ProjectileInstance>* ProjectilePool() { return s_projectilePool.Get(); }
    template <class T> static void SetProjectilePool(T&& v) { s_projectilePool.Set(std::forward<T>(v)); }

    // Application-wide: the simulation's launcher of ranged-attack projectiles.
    static GameLogic::IProjectileLauncher* ProjectileLauncher() { return s_projectileLauncher.Get(); }
    template <class T> static void SetProjectileLauncher(T&& v) { s_projectileLauncher.Set(std::forward<T>(v)); }

    // A watched component, as are most of the systems that follow. Fetch it again for each use:
    // the entry turns empty when the component is destroyed, but a pointer saved earlier does not.
    static GameLogic::IGameplayStateMachine* GameplayStateMachine() { return s_gameplayStateMachine.Get(); }
    template <class T> static void SetGameplayStateMachine(T&& v) { s_gameplayStateMachine.Set(std::forward<T>(v)); }

    static GameLogic::ITimeSystem* TimeSystem() { return s_timeSystem.Get(); }
    template <class T> static void SetTimeSystem(T&& v) { s_timeSystem.Set(std::forward<T>(v)); }

    static GameLogic::IDeathSystem* DeathSystem() { return s_deathSystem.Get(); }
    template <class T> static void SetDeathSystem(T&& v) { s_deathSystem.Set(std::forward<T>(v)); }

    static GameLogic::ISkillSystem* SkillSystem() { return s_skillSystem.Get(); }
    template <class T> static void SetSkillSystem(T&& v) { s_skillSystem.Set(std::forward<T>(v)); }

    static GameLogic::ILotterySystem* LotterySystem() { return s_lotterySystem.Get(); }
    template <class T> static void SetLotterySystem(T&& v) { s_lotterySystem.Set(std::forward<T>(v)); }

    static GameLogic::IRecoveryMedicineSystem* RecoveryMedicineSystem() { return s_recoveryMedicineSystem.Get(); }
    template <class T> static void SetRecoveryMedicineSystem(T&& v) {
        s_recoveryMedicineSystem.Set(std::forward<T>(v));
    }

    static GameLogic::ICharacterSpawningSystem* CharacterSpawningSystem() { return s_characterSpawningSystem.Get(); }
    template <class T> static void SetCharacterSpawningSystem(T&& v) {
        s_characterSpawningSystem.Set(std::forward<T>(v));
    }

    static GameLogic::IHealthSystem* HealthSystem() { return s_healthSystem.Get(); }
    template <class T> static void SetHealthSystem(T&& v) { s_healthSystem.Set(std::forward<T>(v)); }

    // Held as a shared service although its neighbours are components, so the end of a scene does
    // not empty it; it has to be replaced or cleared.
    static GameLogic::CharacterResources* CharacterResources() { return s_characterResources.Get(); }
    template <class T> static void SetCharacterResources(T&& v) { s_characterResources.Set(std::forward<T>(v)); }

    static GameLogic::IStatusAilmentSystem* StatusAilmentSystem() { return s_statusAilmentSystem.Get(); }
    template <class T> static void SetStatusAilmentSystem(T&& v) { s_statusAilmentSystem.Set(std::forward<T>(v)); }

    static GameLogic::IBuffSystem* BuffSystem() { return s_buffSystem.Get(); }
    template <class T> static void SetBuffSystem(T&& v) { s_buffSystem.Set(std::forward<T>(v)); }

    static GameLogic::ITeleportSystem* TeleportSystem() { return s_teleportSystem.Get(); }
    template <class T> static void SetTeleportSystem(T&& v) { s_teleportSystem.Set(std::forward<T>(v)); }

    static GameLogic::IPathfindingSystem* PathfindingSystem() { return s_pathfindingSystem.Get(); }
    template <class T> static void SetPathfindingSystem(T&& v) { s_pathfindingSystem.Set(std::forward<T>(v)); }

    static IObjectPool<GameLogic::IDungeonBoost>* DungeonBoostPool() { return s_dungeonBoostPool.Get(); }
    template <class T> static void SetDungeonBoostPool(T&& v) { s_dungeonBoostPool.Set(std::forward<T>(v)); }

    static GameLogic::IDungeonBoostSpawningSystem* DungeonBoostSpawningSystem() {
        return s_dungeonBoostSpawningSystem.Get();
    }
    template <class T> static void SetDungeonBoostSpawningSystem(T&& v) {
        s_dungeonBoostSpawningSystem.Set(std::forward<T>(v));
    }

    static GameLogic::IDecoSpawningSystem* DecoSpawningSystem() { return s_decoSpawningSystem.Get(); }
    template <class T> static void SetDecoSpawningSystem(T&& v) { s_decoSpawningSystem.Set(std::forward<T>(v)); }

    // Typed as the concrete class, unlike the interface entries around it, and independent of
    // RecoveryMedicineSystem: setting one does not set the other.
    static GameLogic::AutoRecoveryMedicineSystem* AutoRecoveryMedicineSystem() {
        return s_autoRecoveryMedicineSystem.Get();
    }
    template <class T> static void SetAutoRecoveryMedicineSystem(T&& v) {
        s_autoRecoveryMedicineSystem.Set(std::forward<T>(v));
    }

    // Callers see only the interface, with its requests, counting and saved buffers. The entry may
    // turn empty while a sync is still in flight, which is why the sync's reply actions hold their
    // own reference to the component and do not look it up here.
    static GameLogic::IActionHistorySystem* ActionHistorySystem() { return s_actionHistorySystem.Get(); }
    template <class T> static void SetActionHistorySystem(T&& v) { s_actionHistorySystem.Set(std::forward<T>(v)); }

    static GameLogic::IBackgroundRewardSystem* BackgroundRewardSystem() { return s_backgroundRewardSystem.Get(); }
    template <class T> static void SetBackgroundRewardSystem(T&& v) {
        s_backgroundRewardSystem.Set(std::forward<T>(v));
    }

    static GameLogic::ISuperFrenzySystem* SuperFrenzySystem() { return s_superFrenzySystem.Get(); }
    template <class T> static void SetSuperFrenzySystem(T&& v) { s_superFrenzySystem.Set(std::forward<T>(v)); }

    static GameLogic::Master* Master() { return s_master.Get(); }
    template <class T> static void SetMaster(T&& v) { s_master.Set(std::forward<T>(v)); }

    // Null is an ordinary state that readers handle. The action history, for one, then reports 0
    // coin and no equipment in its sync.
    static GameLogic::UserData* UserData() { return s_userData.Get(); }
    template <class T> static void SetUserData(T&& v) { s_userData.Set(std::forward<T>(v)); }

    // The store for the unfinished run. The action history saves and deletes through it and skips
    // that step when the entry is empty.
    static GameLogic::IDungeonInterruptSystem* DungeonInterruptSystem() { return s_dungeonInterruptSystem.Get(); }
    template <class T> static void SetDungeonInterruptSystem(T&& v) {
        s_dungeonInterruptSystem.Set(std::forward<T>(v));
    }

    static GameLogic::DebugSystem* DebugSystem() { return s_debugSystem.Get(); }
    template <class T> static void SetDebugSystem(T&& v) { s_debugSystem.Set(std::forward<T>(v)); }

    // Empties every entry (tests, and a restart of the app).
    static void ClearAll() {
        // The list is kept by hand: a new slot needs its line here, or its value would outlive a
        // restart of the app and leak from one test into the next. Clearing a service slot gives
        // up its share, so an object with no other holder is destroyed at that point. Its
        // destructor then finds the entries above already empty and those below still filled.
        s_gameLogicContext.Clear();
        s_routineExecutor.Clear();
        s_commandProcessor.Clear();
        s_eventBus.Clear();
        s_gameState.Clear();
        s_characterPool.Clear();
        s_projectilePool.Clear();
        s_projectileLauncher.Clear();
        s_gameplayStateMachine.Clear();
        s_timeSystem.Clear();
        s_deathSystem.Clear();
        s_skillSystem.Clear();
        s_lotterySystem.Clear();
        s_recoveryMedicineSystem.Clear();
        s_characterSpawningSystem.Clear();
        s_healthSystem.Clear();
        s_characterResources.Clear();
        s_statusAilmentSystem.Clear();
        s_buffSystem.Clear();
        s_teleportSystem.Clear();
        s_pathfindingSystem.Clear();
        s_dungeonBoostPool.Clear();
        s_dungeonBoostSpawningSystem.Clear();
        s_decoSpawningSystem.Clear();
        s_autoRecoveryMedicineSystem.Clear();
        s_actionHistorySystem.Clear();
        s_backgroundRewardSystem.Clear();
        s_superFrenzySystem.Clear();
        s_master.Clear();
        s_userData.Clear();
        s_dungeonInterruptSystem.Clear();
        s_debugSystem.Clear();
    }

private:
    // The only public way to clear here is ClearAll, which also empties the application-wide
    // entries. As a friend, the run's logic context can reach single slots directly.
    friend class GameLogicContext;

    // Static inline members are defined right here in the header, and every source file that
    // includes it shares the same single slot, so no separate definition is needed.
    static inline App::ServiceSlot<GameLogic::GameLogicContext> s_gameLogicContext;
    static inline App::ServiceSlot<App::IRoutineExecutor> s_routineExecutor;
    static inline App::ServiceSlot<GameLogic::ICommandProcessor> s_commandProcessor;
    static inline App::ServiceSlot<GameLogic::IEventBus> s_eventBus;
    static inline App::ServiceSlot<GameLogic::GameState> s_gameState;
    static inline App::ServiceSlot<IObjectPool<GameLogic::ICharacterInstance>> s_characterPool;
    static inline App::ServiceSlot<IObjectPool<GameLogic::ProjectileInstance>> s_projectilePool;
    static inline App::ServiceSlot<GameLogic::IProjectileLauncher> s_projectileLauncher;
    // Choose this slot type for anything that lives in the scene. A component is destroyed by its
    // scene and not by its last holder, so the slot has to watch it instead of sharing ownership.
    static inline ComponentSlot<GameLogic::IGameplayStateMachine> s_gameplayStateMachine;
    static inline ComponentSlot<GameLogic::ITimeSystem> s_timeSystem;
    static inline ComponentSlot<GameLogic::IDeathSystem> s_deathSystem;
    static inline ComponentSlot<GameLogic::ISkillSystem> s_skillSystem;
    static inline ComponentSlot<GameLogic::ILotterySystem> s_lotterySystem;
    static inline ComponentSlot<GameLogic::IRecoveryMedicineSystem> s_recoveryMedicineSystem;
    static inline ComponentSlot<GameLogic::ICharacterSpawningSystem> s_characterSpawningSystem;
    static inline ComponentSlot<GameLogic::IHealthSystem> s_healthSystem;
    static inline App::ServiceSlot<GameLogic::CharacterResources> s_characterResources;
    static inline ComponentSlot<GameLogic::IStatusAilmentSystem> s_statusAilmentSystem;
    static inline ComponentSlot<GameLogic::IBuffSystem> s_buffSystem;
    static inline ComponentSlot<GameLogic::ITeleportSystem> s_teleportSystem;
    static inline ComponentSlot<GameLogic::IPathfindingSystem> s_pathfindingSystem;
    // A pool is not a component, so it takes the owning slot type even though the system that
    // spawns the boosts, next to it, is watched.
    static inline App::ServiceSlot<IObjectPool<GameLogic::IDungeonBoost>> s_dungeonBoostPool;
    static inline ComponentSlot<GameLogic::IDungeonBoostSpawningSystem> s_dungeonBoostSpawningSystem;
    static inline ComponentSlot<GameLogic::IDecoSpawningSystem> s_decoSpawningSystem;
    static inline ComponentSlot<GameLogic::AutoRecoveryMedicineSystem> s_autoRecoveryMedicineSystem;
    static inline ComponentSlot<GameLogic::IActionHistorySystem> s_actionHistorySystem;
    static inline ComponentSlot<GameLogic::IBackgroundRewardSystem> s_backgroundRewardSystem;
    static inline ComponentSlot<GameLogic::ISuperFrenzySystem> s_superFrenzySystem;
    // The remaining slots hold application-wide services. They are shared and not tied to a scene,
    // so they stay filled from one run to the next.
    static inline App::ServiceSlot<GameLogic::Master> s_master;
    static inline App::ServiceSlot<GameLogic::UserData> s_userData;
    static inline App::ServiceSlot<GameLogic::IDungeonInterruptSystem> s_dungeonInterruptSystem;
    static inline App::ServiceSlot<GameLogic::DebugSystem> s_debugSystem;
};

} // namespace GameLogic
