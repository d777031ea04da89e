/*
 * Imports the myset list from the reply; without data or a user it does nothing.
 */
#include "server/api/MysetSetMainApiResponse.h"

#include "server/api/UserTableImport.h"

namespace Api {

void MysetSetMainApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportList<GameLogic::UserMyset>(Data->User->Mysets);
}

} // namespace Api
