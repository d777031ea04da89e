#pragma once
#include <memory>

#include "app/context/Context.h"
#include "foundation/pools/IGenericObjectPool.h"
#include "foundation/pools/IObjectPool.h"
#include "foundation/pools/ObjectPoolExpansionMethod.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gameplay/ComponentService.h"
#include "gameplay/records/RunTypes.h"

namespace GameLogic {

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
class IBackgroundRewardSystem;
class ISuperFrenzySystem;

// How the logic context asks for a pool of the run.
struct RunPoolSettings {
    int layer = 0;
    int initialCapacity = 0;
    ObjectPoolExpansionMethod expansionMethod = ObjectPoolExpansionMethod::DOUBLE;
    bool prewarm = true;
};

// A pool of the run, seen by its element type and as one of the context's persistent pools.
template <class T> struct RunPool {
    std::shared_ptr<IObjectPool<T>> pool;
    std::shared_ptr<IGenericObjectPool> generic;

    template <class P> static RunPool Of(std::shared_ptr<P> p) { return {p, p}; }
};

// What the logic context creates of the dungeon simulation for each run: the three pools with
// their instance providers, and the simulation's logic systems, each a component on a
// persistent object of its own under the context (App::Context::createPersistentSceneObject).
// The simulation registers its factory at start-up; whatever it does not make stays empty.
class ILogicSystemFactory {
public:
    virtual ~ILogicSystemFactory() = default;

    // The state of a new run of the dungeon (the run start command installs it).
    virtual std::shared_ptr<IActiveDungeon> CreateActiveDungeon(std::shared_ptr<const DungeonDefs::Data>,
                                                                std::shared_ptr<const DungeonStatusDefs::Data>) {
        return {};
    }

    virtual RunPool<ICharacterInstance> CreateCharacterPool(const RunPoolSettings&) { return {}; }
    virtual RunPool<ProjectileInstance> CreateProjectilePool(const RunPoolSettings&) { return {}; }
    virtual RunPool<IDungeonBoost> CreateDungeonBoostPool(const RunPoolSettings&) { return {}; }
    // A fresh character outside any pool (the hero's spawn prototype); none without a simulation.
    virtual std::shared_ptr<ICharacterInstance> CreateCharacterInstance() { return {}; }

    virtual ComponentService<ITimeSystem> CreateTimeSystem(App::Context&) { return {}; }
    virtual ComponentService<IDeathSystem> CreateDeathSystem(App::Context&) { return {}; }
    virtual ComponentService<ISkillSystem> CreateSkillSystem(App::Context&) { return {}; }
    virtual ComponentService<ILotterySystem> CreateLotterySystem(App::Context&) { return {}; }
    virtual ComponentService<IRecoveryMedicineSystem> CreateRecoveryMedicineSystem(App::Context&) { return {}; }
    virtual ComponentService<ICharacterSpawningSystem> CreateCharacterSpawningSystem(App::Context&) { return {}; }
    virtual ComponentService<IHealthSystem> CreateHealthSystem(App::Context&) { return {}; }
    virtual ComponentService<IStatusAilmentSystem> CreateStatusAilmentSystem(App::Context&) { return {}; }
    virtual ComponentService<IBuffSystem> CreateBuffSystem(App::Context&) { return {}; }
    virtual ComponentService<ITeleportSystem> CreateTeleportSystem(App::Context&) { return {}; }
    virtual ComponentService<IPathfindingSystem> CreatePathfindingSystem(App::Context&) { return {}; }
    virtual ComponentService<IDungeonBoostSpawningSystem> CreateDungeonBoostSpawningSystem(App::Context&) { return {}; }
    virtual ComponentService<IDecoSpawningSystem> CreateDecoSpawningSystem(App::Context&) { return {}; }
    virtual ComponentService<AutoRecoveryMedicineSystem> CreateAutoRecoveryMedicineSystem(App::Context&) { return {}; }
    virtual ComponentService<IBackgroundRewardSystem> CreateBackgroundRewardSystem(App::Context&) { return {}; }
    virtual ComponentService<ISuperFrenzySystem> CreateSuperFrenzySystem(App::Context&) { return {}; }
};

} // namespace GameLogic
