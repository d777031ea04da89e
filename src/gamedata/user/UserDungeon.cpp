/*
 * Instantiates the dungeon table's template code, keyed by an integer pair.
 */
#include "gamedata/user/UserDungeon.h"

#include "gamedata/AbstractUserImpl.h"

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserDungeon, GameLogic::UserDungeonDefs::Data, std::pair<int32_t, int32_t>);
