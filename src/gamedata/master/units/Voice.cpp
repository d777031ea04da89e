/*
 * Instantiates the master table of voice lines with a 64-bit key.
 */
#include "gamedata/master/units/Voice.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Voice, GameLogic::VoiceDefs::Data, int64_t);
