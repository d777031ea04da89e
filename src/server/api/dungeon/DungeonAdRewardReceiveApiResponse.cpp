/*
 * Stores the wallet row and the present list of the reply; either is handed over only with user
 * data.
 */
#include "server/api/dungeon/DungeonAdRewardReceiveApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void DungeonAdRewardReceiveApiResponse::Import() {
    if (!Data || !Data->User) return;
    UserTableImport::ImportRow<GameLogic::UserWallet>(Data->User->Wallet);
    UserTableImport::ImportList<GameLogic::UserPresent>(Data->User->Presents);
}

} // namespace Api
