/*
 * Passes the mission lists and the tables that received rewards on to the user data, doing nothing
 * when the reply has no Data or no User.
 */
#include "server/api/home/MissionReceiveApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void MissionReceiveApiResponse::Import() {
    if (!Data || !Data->User) return;
    const auto& user = *Data->User;
    // Each table is handed over separately, so a field added to UserResponseData has no effect on
    // the account until it gets its own line here.
    UserTableImport::ImportList<GameLogic::UserMissions>(user.Missions);
    UserTableImport::ImportList<GameLogic::UserMissionDailies>(user.MissionDailies);
    UserTableImport::ImportList<GameLogic::UserMissionSpecials>(user.MissionSpecials);
    UserTableImport::ImportList<GameLogic::UserWeapon>(user.Weapons);
    UserTableImport::ImportList<GameLogic::UserArmor>(user.Armors);
    UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(user.EquipmentDropCount);
    UserTableImport::ImportList<GameLogic::UserPresent>(user.Presents);
    UserTableImport::ImportRow<GameLogic::UserStorageLimit>(user.StorageLimit);
}

} // namespace Api
