/*
 * Instantiates the profile table, keyed by a 32-bit integer.
 */
#include "gamedata/user/UserProfile.h"

#include "gamedata/AbstractUserImpl.h"

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserProfile, GameLogic::UserProfileDefs::Data, int32_t);
