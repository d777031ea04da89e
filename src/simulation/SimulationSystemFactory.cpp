/*
 * Supplies the concrete simulation objects behind the gameplay interfaces. Install registers a
 * factory and the static hooks; the Create methods then build the dungeon, the pools, single
 * characters and the systems on request. Each pool has the same shape: a provider for the
 * settings' layer feeds an ObjectPool, which is wrapped as a RunPool. Each system is created as a
 * persistent scene object through the given context and wrapped as a ComponentService of the type
 * its users see.
 */
#include "simulation/SimulationSystemFactory.h"

#include "app/config/Layers.h"
#include "engine/physics/Physics.h"
#include "foundation/pools/ObjectPool.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gamedata/stats/RunDungeonStatus.h"
#include "gameplay/Binder.h"
#include "gameplay/GameLogicContext.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/AutoRecoveryMedicineSystem.h"
#include "simulation/rewards/BackgroundRewardSystem.h"
#include "simulation/characters/BuffSystem.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/characters/CharacterProvider.h"
#include "simulation/spawning/CharacterSpawningSystem.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/characters/DeathSystem.h"
#include "simulation/spawning/DecoSpawningSystem.h"
#include "simulation/boosts/DungeonBoostProvider.h"
#include "simulation/boosts/DungeonBoostSpawningSystem.h"
#include "simulation/room/DungeonDecoTemplates.h"
#include "simulation/DungeonInterruptSystem.h"
#include "simulation/characters/HealthSystem.h"
#include "simulation/rewards/LotterySystem.h"
#include "simulation/movement/PathfindingSystem.h"
#include "simulation/projectiles/ProjectileInstance.h"
#include "simulation/projectiles/ProjectileLauncher.h"
#include "simulation/projectiles/ProjectileProvider.h"
#include "simulation/characters/RecoveryMedicineSystem.h"
#include "simulation/RunLookup.h"
#include "simulation/skills/SkillSystem.h"
#include "simulation/characters/StatusAilmentSystem.h"
#include "simulation/SuperFrenzySystem.h"
#include "simulation/movement/TeleportSystem.h"
#include "simulation/TimeSystem.h"
#include "simulation/ai/AiViewContext.h"

namespace GameLogic {

// Only the interrupt system and the projectile launcher are guarded by a null check. The other
// registrations and the physics calls run again on every call.
void SimulationSystemFactory::Install() {
    GameLogicContext::SetSystemFactory(std::make_shared<SimulationSystemFactory>());
    // The lambda captures nothing and finds the dungeon when it is asked, so the row follows
    // whichever run is current. Capturing a dungeon here would tie the lookup to a single run.
    // Without a run it answers null.
    RunDungeonStatus::SetLookup([]() -> std::shared_ptr<const DungeonStatusDefs::Data> {
        ActiveDungeon* dungeon = RunLookup::Dungeon();
        return dungeon ? dungeon->DungeonStatusData() : nullptr;
    });
    DungeonDecoTemplates::RegisterAll();
    // Deferred in the same way: ConfigSkill is consulted per SkillType when the lookup is called,
    // not during Install.
    ActiveSkill::SetConfigSkillLookup([](SkillType type) { return ConfigSkill::GetData(type); });
    // An implementation registered before Install is kept, here and for the launcher below, so a
    // caller that wants its own must set it first.
    if (!Binder::DungeonInterruptSystem())
        Binder::SetDungeonInterruptSystem(std::make_shared<DungeonInterruptSystem>());
    if (!Binder::ProjectileLauncher()) Binder::SetProjectileLauncher(std::make_shared<ProjectileLauncher>());
    // Character bodies do not hold each other back: a monster standing in a narrow way would
    // otherwise stop the hero, whose paths cross monsters, for good. Monsters keep apart through
    // the path-finding occupancy tags instead.
    const int characters = App::Layers::CHARACTERS, ignoring = App::Layers::IGNORE_CHARACTERS;
    // Two layers give three unordered pairs, one call for each. Without the mixed pair, a body on
    // CHARACTERS could still be held back by one on IGNORE_CHARACTERS.
    engine::Physics::IgnoreLayerCollision(characters, characters);
    engine::Physics::IgnoreLayerCollision(characters, ignoring);
    engine::Physics::IgnoreLayerCollision(ignoring, ignoring);
}

// Returns a factory, not a context: no AiViewContext exists until the receiver invokes it.
App::DungeonContext::RunContextFactory SimulationSystemFactory::AiContextFactory() {
    return App::DungeonContext::ContextFactory<AiView::AiViewContext>();
}

// Both pointers are moved on, so the dungeon takes over the references passed in. Neither is
// checked for null here.
std::shared_ptr<IActiveDungeon> SimulationSystemFactory::CreateActiveDungeon(
    std::shared_ptr<const DungeonDefs::Data> dungeonData, std::shared_ptr<const DungeonStatusDefs::Data> statusData) {
    return std::make_shared<ActiveDungeon>(std::move(dungeonData), std::move(statusData));
}

// The pool is typed by the interface, and only CharacterProvider settles what is really made. The
// provider gets just the layer; capacity, growth and prewarming are the pool's concern.
RunPool<ICharacterInstance> SimulationSystemFactory::CreateCharacterPool(const RunPoolSettings& settings) {
    auto pool = std::make_shared<ObjectPool<ICharacterInstance>>(std::make_shared<CharacterProvider>(settings.layer),
                                                                 settings.initialCapacity, settings.expansionMethod,
                                                                 settings.prewarm);
    return RunPool<ICharacterInstance>::Of(pool);
}

// Built like the character pool; a change to how settings are passed on belongs in all three pool
// methods.
RunPool<IDungeonBoost> SimulationSystemFactory::CreateDungeonBoostPool(const RunPoolSettings& settings) {
    auto pool = std::make_shared<ObjectPool<IDungeonBoost>>(std::make_shared<DungeonBoostProvider>(settings.layer),
                                                            settings.initialCapacity, settings.expansionMethod,
                                                            settings.prewarm);
    return RunPool<IDungeonBoost>::Of(pool);
}

// The shots' layer is known only from the settings, so its collision rule is set here and not in
// Install. It comes before the pool is built, so that any shot made during construction already
// lives under the rule.
RunPool<ProjectileInstance> SimulationSystemFactory::CreateProjectilePool(const RunPoolSettings& settings) {
    // Shots never touch one another: their trigger spheres need not be paired at all.
    engine::Physics::IgnoreLayerCollision(settings.layer, settings.layer);
    auto pool = std::make_shared<ObjectPool<ProjectileInstance>>(std::make_shared<ProjectileProvider>(settings.layer),
                                                                 settings.initialCapacity, settings.expansionMethod,
                                                                 settings.prewarm);
    return RunPool<ProjectileInstance>::Of(pool);
}

// Makes a single default-constructed character, without the pool or its CharacterProvider, so the
// layer setting of CreateCharacterPool plays no part.
std::shared_ptr<ICharacterInstance> SimulationSystemFactory::CreateCharacterInstance() {
    return std::make_shared<CharacterInstance>();
}

} // namespace GameLogic

namespace GameLogic {

// The pattern for every system below: the context creates the concrete component, and Of narrows
// it to the service type. Swapping an implementation means changing only the template argument of
// createPersistentSceneObject.
ComponentService<ITimeSystem> SimulationSystemFactory::CreateTimeSystem(App::Context& context) {
    return ComponentService<ITimeSystem>::Of(context.createPersistentSceneObject<TimeSystem>(context.Tm()));
}

// SuperFrenzySystem starts, refreshes and ends its attack-speed buff through the bound
// IBuffSystem, and goes without the buff when none is bound.
ComponentService<IBuffSystem> SimulationSystemFactory::CreateBuffSystem(App::Context& context) {
    return ComponentService<IBuffSystem>::Of(context.createPersistentSceneObject<BuffSystem>(context.Tm()));
}

ComponentService<ISkillSystem> SimulationSystemFactory::CreateSkillSystem(App::Context& context) {
    return ComponentService<ISkillSystem>::Of(context.createPersistentSceneObject<SkillSystem>(context.Tm()));
}

ComponentService<IStatusAilmentSystem> SimulationSystemFactory::CreateStatusAilmentSystem(App::Context& context) {
    return ComponentService<IStatusAilmentSystem>::Of(
        context.createPersistentSceneObject<StatusAilmentSystem>(context.Tm()));
}

ComponentService<ITeleportSystem> SimulationSystemFactory::CreateTeleportSystem(App::Context& context) {
    return ComponentService<ITeleportSystem>::Of(context.createPersistentSceneObject<TeleportSystem>(context.Tm()));
}

// This component subscribes to the event bus in OnEnable and does not retry. The bus has to be
// bound before the component is enabled, or no frenzy would ever start.
ComponentService<ISuperFrenzySystem> SimulationSystemFactory::CreateSuperFrenzySystem(App::Context& context) {
    return ComponentService<ISuperFrenzySystem>::Of(
        context.createPersistentSceneObject<SuperFrenzySystem>(context.Tm()));
}

ComponentService<IDecoSpawningSystem> SimulationSystemFactory::CreateDecoSpawningSystem(App::Context& context) {
    return ComponentService<IDecoSpawningSystem>::Of(
        context.createPersistentSceneObject<DecoSpawningSystem>(context.Tm()));
}

// Since Install turns off collisions between character bodies, the occupancy tags of path-finding
// are what keeps monsters apart.
ComponentService<IPathfindingSystem> SimulationSystemFactory::CreatePathfindingSystem(App::Context& context) {
    return ComponentService<IPathfindingSystem>::Of(
        context.createPersistentSceneObject<PathfindingSystem>(context.Tm()));
}

ComponentService<ICharacterSpawningSystem> SimulationSystemFactory::CreateCharacterSpawningSystem(
    App::Context& context) {
    return ComponentService<ICharacterSpawningSystem>::Of(
        context.createPersistentSceneObject<CharacterSpawningSystem>(context.Tm()));
}

ComponentService<IDungeonBoostSpawningSystem> SimulationSystemFactory::CreateDungeonBoostSpawningSystem(
    App::Context& context) {
    return ComponentService<IDungeonBoostSpawningSystem>::Of(
        context.createPersistentSceneObject<DungeonBoostSpawningSystem>(context.Tm()));
}

ComponentService<ILotterySystem> SimulationSystemFactory::CreateLotterySystem(App::Context& context) {
    return ComponentService<ILotterySystem>::Of(context.createPersistentSceneObject<LotterySystem>(context.Tm()));
}

ComponentService<IBackgroundRewardSystem> SimulationSystemFactory::CreateBackgroundRewardSystem(App::Context& context) {
    return ComponentService<IBackgroundRewardSystem>::Of(
        context.createPersistentSceneObject<BackgroundRewardSystem>(context.Tm()));
}

ComponentService<IDeathSystem> SimulationSystemFactory::CreateDeathSystem(App::Context& context) {
    return ComponentService<IDeathSystem>::Of(context.createPersistentSceneObject<DeathSystem>(context.Tm()));
}

ComponentService<IRecoveryMedicineSystem> SimulationSystemFactory::CreateRecoveryMedicineSystem(App::Context& context) {
    return ComponentService<IRecoveryMedicineSystem>::Of(
        context.createPersistentSceneObject<RecoveryMedicineSystem>(context.Tm()));
}

ComponentService<IHealthSystem> SimulationSystemFactory::CreateHealthSystem(App::Context& context) {
    return ComponentService<IHealthSystem>::Of(context.createPersistentSceneObject<HealthSystem>(context.Tm()));
}

// The one system exposed as its concrete class, so its users depend on the class itself and not on
// an interface.
ComponentService<AutoRecoveryMedicineSystem> SimulationSystemFactory::CreateAutoRecoveryMedicineSystem(
    App::Context& context) {
    return ComponentService<AutoRecoveryMedicineSystem>::Of(
        context.createPersistentSceneObject<AutoRecoveryMedicineSystem>(context.Tm()));
}

} // namespace GameLogic
