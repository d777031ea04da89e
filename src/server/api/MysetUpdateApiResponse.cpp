/*
 * Imports the myset list from the reply; without data or a user it does nothing.
 */
#include "server/api/MysetUpdateApiResponse.h"

#include "server/api/UserTableImport.h"

namespace Api {

void MysetUpdateApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportList<GameLogic::UserMyset>(Data->User->Mysets);
}

} // namespace Api
