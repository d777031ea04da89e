/*
 * Imports the item list from the reply; without data or a user it does nothing.
 */
#include "server/api/ItemUseApiApiResponse.h"

#include "server/api/UserTableImport.h"

namespace Api {

void ItemUseApiApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportList<GameLogic::UserItem>(Data->User->Items);
}

} // namespace Api
