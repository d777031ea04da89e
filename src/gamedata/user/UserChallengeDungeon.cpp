/*
 * Instantiates the challenge table's template code, keyed by a single integer.
 */
#include "gamedata/user/UserChallengeDungeon.h"

#include "gamedata/AbstractUserImpl.h"

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserChallengeDungeon, GameLogic::UserChallengeDungeonDefs::Data, int32_t);
