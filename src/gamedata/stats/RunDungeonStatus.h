#pragma once
#include <functional>
#include <memory>

#include "gamedata/master/dungeon/DungeonStatus.h"

namespace GameLogic {

// The stat-scaling row of the run in progress: the DungeonStatusData of the active dungeon,
// which the logic layer's game state holds. The logic layer registers the lookup; without one,
// or without a run, there is no row.
class RunDungeonStatus {
public:
    using Lookup = std::function<std::shared_ptr<const DungeonStatusDefs::Data>()>;
    static void SetLookup(Lookup lookup);
    static std::shared_ptr<const DungeonStatusDefs::Data> Get();
};

} // namespace GameLogic
