/*
 * Passes the wallet row of the reply on to the user tables, if present.
 */
#include "server/api/debug/DebugAddWalletResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void DebugAddWalletResponse::Import() {
    if (!Data || !Data->User) return;
    const auto& u = *Data->User;
    UserTableImport::ImportRow<GameLogic::UserWallet>(u.Wallet);
}

} // namespace Api
