/*
 * Passes the three mission lists of a reply on to their user tables.
 */
#include "server/api/home/MissionListApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void MissionListApiResponse::Import() {
    // Data is tested before User, since reading User through an empty optional is undefined
    // behaviour.
    if (!Data || !Data->User) return;
    UserTableImport::ImportList<GameLogic::UserMissions>(Data->User->Missions);
    UserTableImport::ImportList<GameLogic::UserMissionDailies>(Data->User->MissionDailies);
    UserTableImport::ImportList<GameLogic::UserMissionSpecials>(Data->User->MissionSpecials);
}

} // namespace Api
