/*
 * Applies an item-shop purchase reply to the local user tables. The badge event is raised last,
 * even when the reply has no user data.
 */
#include "server/api/shop/ShopLineupPurchaseApiResponse.h"

#include "server/api/home/BadgeEvent.h"
#include "server/api/reply/UserTableImport.h"

namespace Api {

void ShopLineupPurchaseApiResponse::Import() {
    if (Data && Data->User) {
        UserTableImport::ImportList<GameLogic::UserPresent>(Data->User->Presents);
        UserTableImport::ImportRow<GameLogic::UserWallet>(Data->User->Wallet);
    }
    BadgeEvent::RaiseStored();
}

} // namespace Api
