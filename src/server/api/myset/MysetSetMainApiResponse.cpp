/*
 * Passes the reply's Mysets on to the user tables when Data and User are present.
 */
#include "server/api/myset/MysetSetMainApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void MysetSetMainApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportList<GameLogic::UserMyset>(Data->User->Mysets);
}

} // namespace Api
