/*
 * Imports the item list from the reply; without data or a user it does nothing.
 */
#include "server/api/DungeonDeathApiResponse.h"

#include "server/api/UserTableImport.h"

namespace Api {

void DungeonDeathApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportList<GameLogic::UserItem>(Data->User->Items);
}

} // namespace Api
