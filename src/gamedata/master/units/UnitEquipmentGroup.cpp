/*
 * Instantiates the master table of equipment permissions, keyed by the pair (GroupId, UnitId).
 */
#include "gamedata/master/units/UnitEquipmentGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::UnitEquipmentGroup, GameLogic::UnitEquipmentGroupDefs::Data,
                               std::pair<int32_t, int32_t>);
