/*
 * Takes over the rows changed by a reinforcement: wallet, weapons, armour and drop counter. A
 * reply without Data or User leaves these tables alone.
 */
#include "server/api/equipment/EquipmentReinforcementApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void EquipmentReinforcementApiResponse::Import() {
    if (!Data || !Data->User) return;
    UserTableImport::ImportRow<GameLogic::UserWallet>(Data->User->Wallet);
    UserTableImport::ImportList<GameLogic::UserWeapon>(Data->User->Weapons);
    UserTableImport::ImportList<GameLogic::UserArmor>(Data->User->Armors);
    UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(Data->User->EquipmentDropCount);
}

} // namespace Api
