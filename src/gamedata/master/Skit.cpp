/*
 * Supplies the Skit table instance, keyed by int32_t, without further logic.
 */
#include "gamedata/master/Skit.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Skit, GameLogic::SkitDefs::Data, int32_t);
