#pragma once
#include "app/context/DungeonContext.h"
#include "gameplay/ILogicSystemFactory.h"

namespace GameLogic {

// What the dungeon simulation makes for each run's logic context.
class SimulationSystemFactory : public ILogicSystemFactory {
public:
    // Registers the factory with the logic context, the run's stat-scaling row (the active
    // dungeon's) with the monster stat providers, the decoration templates, the skills'
    // configuration assets with the active-skill rows, and the unfinished-run store and the
    // projectile launcher unless they are registered, and keeps character bodies from blocking
    // each other in the current engine's physics. Called once at start-up, with the engine up.
    static void Install();
    // The AI layer's run context (behaviours of every character), for the run's DungeonContext
    // after the logic and dungeon-view contexts.
    static App::DungeonContext::RunContextFactory AiContextFactory();

    std::shared_ptr<IActiveDungeon> CreateActiveDungeon(
        std::shared_ptr<const DungeonDefs::Data> dungeonData,
        std::shared_ptr<const DungeonStatusDefs::Data> statusData) override;
    RunPool<ICharacterInstance> CreateCharacterPool(const RunPoolSettings& settings) override;
    RunPool<IDungeonBoost> CreateDungeonBoostPool(const RunPoolSettings& settings) override;
    RunPool<ProjectileInstance> CreateProjectilePool(const RunPoolSettings& settings) override;
    ComponentService<ITimeSystem> CreateTimeSystem(App::Context& context) override;
    ComponentService<ISkillSystem> CreateSkillSystem(App::Context& context) override;
    ComponentService<IDeathSystem> CreateDeathSystem(App::Context& context) override;
    ComponentService<IRecoveryMedicineSystem> CreateRecoveryMedicineSystem(App::Context& context) override;
    ComponentService<IHealthSystem> CreateHealthSystem(App::Context& context) override;
    ComponentService<AutoRecoveryMedicineSystem> CreateAutoRecoveryMedicineSystem(App::Context& context) override;
    ComponentService<IBuffSystem> CreateBuffSystem(App::Context& context) override;
    ComponentService<IStatusAilmentSystem> CreateStatusAilmentSystem(App::Context& context) override;
    ComponentService<ITeleportSystem> CreateTeleportSystem(App::Context& context) override;
    ComponentService<ISuperFrenzySystem> CreateSuperFrenzySystem(App::Context& context) override;
    ComponentService<IDecoSpawningSystem> CreateDecoSpawningSystem(App::Context& context) override;
    ComponentService<IPathfindingSystem> CreatePathfindingSystem(App::Context& context) override;
    ComponentService<ICharacterSpawningSystem> CreateCharacterSpawningSystem(App::Context& context) override;
    ComponentService<ILotterySystem> CreateLotterySystem(App::Context& context) override;
    ComponentService<IBackgroundRewardSystem> CreateBackgroundRewardSystem(App::Context& context) override;
    ComponentService<IDungeonBoostSpawningSystem> CreateDungeonBoostSpawningSystem(App::Context& context) override;
    std::shared_ptr<ICharacterInstance> CreateCharacterInstance() override;
};

} // namespace GameLogic
