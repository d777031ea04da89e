/*
 * Passes the item rows of a death reply to the user table import, and does nothing when Data or
 * User is absent.
 */
#include "server/api/dungeon/DungeonDeathApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void DungeonDeathApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportList<GameLogic::UserItem>(Data->User->Items);
}

} // namespace Api
