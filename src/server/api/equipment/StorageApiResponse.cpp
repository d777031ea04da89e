/*
 * Imports the weapon and armour lists of a storage reply; without Data or User it stops before
 * either table.
 */
#include "server/api/equipment/StorageApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void StorageApiResponse::Import() {
    if (!Data || !Data->User) return;
    UserTableImport::ImportList<GameLogic::UserWeapon>(Data->User->Weapons);
    UserTableImport::ImportList<GameLogic::UserArmor>(Data->User->Armors);
}

} // namespace Api
