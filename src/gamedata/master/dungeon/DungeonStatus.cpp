/*
 * Turns the per-floor growth values from ten-thousandths into plain factors after a row is read;
 * 250 becomes 0.025.
 */
#include "gamedata/master/dungeon/DungeonStatus.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

void DungeonStatusDefs::Data::OnAfterDeserialize() {
    RealPhysicalCoefficient = PhysicalCoefficient / 10000.0;
    RealDropCoefficient = DropCoefficient / 10000.0;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::DungeonStatus, GameLogic::DungeonStatusDefs::Data, int32_t);
