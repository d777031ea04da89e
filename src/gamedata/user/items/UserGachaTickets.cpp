/*
 * Provides the table instantiation behind the header's extern declaration for gacha tickets.
 */
#include "gamedata/user/items/UserGachaTickets.h"

#include "gamedata/AbstractUserImpl.h"

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserGachaTickets, GameLogic::UserGachaTicketsDefs::Data, int32_t);
