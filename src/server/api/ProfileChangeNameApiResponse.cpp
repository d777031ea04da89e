/*
 * Imports the profile row from the reply; without data or a user it does nothing.
 */
#include "server/api/ProfileChangeNameApiResponse.h"

#include "server/api/UserTableImport.h"

namespace Api {

void ProfileChangeNameApiResponse::Import() {
    if (Data && Data->User) UserTableImport::ImportRow<GameLogic::UserProfile>(Data->User->Profile);
}

} // namespace Api
