/*
 * Imports the units from an unlock or level-up reply, provided that Data and User are present.
 */
#include "server/api/equipment/SkillTreeUnlockApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void SkillTreeUnlockApiResponse::Import() {
    if (!Data || !Data->User) return;
    UserTableImport::ImportList<GameLogic::UserUnit>(Data->User->Units);
}

} // namespace Api
