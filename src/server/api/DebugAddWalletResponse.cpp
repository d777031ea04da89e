/*
 * Imports the wallet row from the reply; without data or a user it does nothing.
 */
#include "server/api/DebugAddWalletResponse.h"

#include "server/api/UserTableImport.h"

namespace Api {

void DebugAddWalletResponse::Import() {
    if (!Data || !Data->User) return;
    const auto& u = *Data->User;
    UserTableImport::ImportRow<GameLogic::UserWallet>(u.Wallet);
}

} // namespace Api
