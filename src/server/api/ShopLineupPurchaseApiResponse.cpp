/*
 * Stores the presents and wallet a purchase reply carries, then raises the badge event.
 */
#include "server/api/ShopLineupPurchaseApiResponse.h"

#include "server/api/BadgeEvent.h"
#include "server/api/UserTableImport.h"

namespace Api {

void ShopLineupPurchaseApiResponse::Import() {
    if (Data && Data->User) {
        UserTableImport::ImportList<GameLogic::UserPresent>(Data->User->Presents);
        UserTableImport::ImportRow<GameLogic::UserWallet>(Data->User->Wallet);
    }
    // Raised after the rows are imported, and even without a user section.
    BadgeEvent::RaiseStored();
}

} // namespace Api
