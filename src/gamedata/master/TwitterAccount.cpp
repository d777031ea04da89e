/*
 * Supplies the TwitterAccount table instance, keyed by int32_t, without further logic.
 */
#include "gamedata/master/TwitterAccount.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::TwitterAccount, GameLogic::TwitterAccountDefs::Data, int32_t);
