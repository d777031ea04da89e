/*
 * Passes the item rows of a use reply to the user table import, if Data and User are present.
 */
#include "server/api/equipment/ItemUseApiApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void ItemUseApiApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportList<GameLogic::UserItem>(Data->User->Items);
}

} // namespace Api
