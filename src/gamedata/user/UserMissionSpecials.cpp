/*
 * Instantiates the special mission table, keyed by a 32-bit integer.
 */
#include "gamedata/user/UserMissionSpecials.h"

#include "gamedata/AbstractUserImpl.h"

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserMissionSpecials, GameLogic::UserMissionSpecialsDefs::Data, int32_t);
