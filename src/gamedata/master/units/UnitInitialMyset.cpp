/*
 * Instantiates the master table of built-in equipment, keyed by UnitId.
 */
#include "gamedata/master/units/UnitInitialMyset.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::UnitInitialMyset, GameLogic::UnitInitialMysetDefs::Data, int32_t);
