/*
 * Passes the unit rows of the reply on to the user tables, when user data came.
 */
#include "server/api/debug/DebugAddUnitExpApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void DebugAddUnitExpApiResponse::Import() {
    if (!Data || !Data->User) return;
    const auto& u = *Data->User;
    UserTableImport::ImportList<GameLogic::UserUnit>(u.Units);
}

} // namespace Api
