/*
 * Provides the table instantiation behind the header's extern declaration for storage capacities.
 */
#include "gamedata/user/equipment/UserStorageLimit.h"

#include "gamedata/AbstractUserImpl.h"

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserStorageLimit, GameLogic::UserStorageLimitDefs::Data, int32_t);
