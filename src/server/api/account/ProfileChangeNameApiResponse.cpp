/*
 * Imports the renamed profile row, and writes nothing when the user section is absent.
 */
#include "server/api/account/ProfileChangeNameApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void ProfileChangeNameApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportRow<GameLogic::UserProfile>(Data->User->Profile);
}

} // namespace Api
