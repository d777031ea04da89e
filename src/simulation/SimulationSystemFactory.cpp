#include "simulation/SimulationSystemFactory.h"

#include "foundation/pools/ObjectPool.h"
#include "gamedata/stats/RunDungeonStatus.h"
#include "gameplay/GameLogicContext.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/CharacterProvider.h"
#include "simulation/RunLookup.h"

namespace GameLogic {

void SimulationSystemFactory::Install() {
    GameLogicContext::SetSystemFactory(std::make_shared<SimulationSystemFactory>());
    RunDungeonStatus::SetLookup([]() -> std::shared_ptr<const DungeonStatusDefs::Data> {
        ActiveDungeon* dungeon = RunLookup::Dungeon();
        return dungeon ? dungeon->DungeonStatusData() : nullptr;
    });
}

RunPool<ICharacterInstance> SimulationSystemFactory::CreateCharacterPool(const RunPoolSettings& settings) {
    auto pool = std::make_shared<ObjectPool<ICharacterInstance>>(std::make_shared<CharacterProvider>(settings.layer),
                                                                 settings.initialCapacity, settings.expansionMethod,
                                                                 settings.prewarm);
    return RunPool<ICharacterInstance>::Of(pool);
}

} // namespace GameLogic
