/*
 * Instantiates the daily mission table, keyed by a 32-bit integer.
 */
#include "gamedata/user/UserMissionDailies.h"

#include "gamedata/AbstractUserImpl.h"

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserMissionDailies, GameLogic::UserMissionDailiesDefs::Data, int32_t);
