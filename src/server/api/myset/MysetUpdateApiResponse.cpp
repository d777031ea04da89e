/*
 * Imports the returned Mysets into the user tables; without Data or User nothing happens.
 */
#include "server/api/myset/MysetUpdateApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void MysetUpdateApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportList<GameLogic::UserMyset>(Data->User->Mysets);
}

} // namespace Api
