/*
 * Passes the equipment, drop counter and presents of one reply to the user-table import.
 */
#include "server/api/debug/DebugAddPresentResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void DebugAddPresentResponse::Import() {
    // Both levels are tested before the dereference below; with either missing, nothing is
    // imported.
    if (!Data || !Data->User) return;
    const auto& u = *Data->User;
    UserTableImport::ImportList<GameLogic::UserWeapon>(u.Weapons);
    UserTableImport::ImportList<GameLogic::UserArmor>(u.Armors);
    UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(u.EquipmentDropCount);
    UserTableImport::ImportList<GameLogic::UserPresent>(u.Presents);
}

} // namespace Api
