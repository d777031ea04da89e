/*
 * Imports the unit list of an unlock reply; without a user section nothing is written.
 */
#include "server/api/SkillTreeUnlockApiResponse.h"

#include "server/api/UserTableImport.h"

namespace Api {

void SkillTreeUnlockApiResponse::Import() {
    if (!Data || !Data->User) return;
    UserTableImport::ImportList<GameLogic::UserUnit>(Data->User->Units);
}

} // namespace Api
