/*
 * Stores the weapons and the equipment drop counter from the reply, and leaves both tables alone
 * without user data.
 */
#include "server/api/debug/DebugAddWeaponResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void DebugAddWeaponResponse::Import() {
    if (!Data || !Data->User) return;
    const auto& u = *Data->User;
    UserTableImport::ImportList<GameLogic::UserWeapon>(u.Weapons);
    UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(u.EquipmentDropCount);
}

} // namespace Api
