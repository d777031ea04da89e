/*
 * Instantiates the badge table's template code in this one source file.
 */
#include "gamedata/user/UserBadge.h"

#include "gamedata/AbstractUserImpl.h"

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserBadge, GameLogic::UserBadgeDefs::Data, int32_t);
