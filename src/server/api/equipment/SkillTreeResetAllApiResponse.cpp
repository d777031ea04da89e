/*
 * Imports the units and the items after a reset, and leaves both tables alone if Data or User is
 * absent.
 */
#include "server/api/equipment/SkillTreeResetAllApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void SkillTreeResetAllApiResponse::Import() {
    if (!Data || !Data->User) return;
    UserTableImport::ImportList<GameLogic::UserUnit>(Data->User->Units);
    UserTableImport::ImportList<GameLogic::UserItem>(Data->User->Items);
}

} // namespace Api
