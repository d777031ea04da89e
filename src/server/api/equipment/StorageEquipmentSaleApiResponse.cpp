/*
 * Imports both equipment lists and then the wallet after a sale, or nothing at all when Data or
 * User is absent.
 */
#include "server/api/equipment/StorageEquipmentSaleApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void StorageEquipmentSaleApiResponse::Import() {
    if (!Data || !Data->User) return;
    UserTableImport::ImportList<GameLogic::UserWeapon>(Data->User->Weapons);
    UserTableImport::ImportList<GameLogic::UserArmor>(Data->User->Armors);
    UserTableImport::ImportRow<GameLogic::UserWallet>(Data->User->Wallet);
}

} // namespace Api
