/*
 * Hands the tables of a parsed reply to the user-table import.
 */
#include "server/api/debug/DebugAddArmorResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void DebugAddArmorResponse::Import() {
    // Without Data or User nothing is imported.
    if (!Data || !Data->User) return;
    const auto& u = *Data->User;
    UserTableImport::ImportList<GameLogic::UserArmor>(u.Armors);
    UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(u.EquipmentDropCount);
}

} // namespace Api
