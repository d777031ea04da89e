/*
 * Copies the changes of a delivered store purchase into the local user tables. Presents and wallet
 * come first, then weapons, armours, drop count and storage limit; the badge event follows the
 * writes and is raised even without user data.
 */
#include "server/api/shop/StoreItemPurchaseApiResponse.h"

#include "server/api/home/BadgeEvent.h"
#include "server/api/reply/UserTableImport.h"

namespace Api {

void StoreItemPurchaseApiResponse::Import() {
    if (Data && Data->User) {
        const ResponseData::UserData& user = *Data->User;
        UserTableImport::ImportList<GameLogic::UserPresent>(user.Presents);
        UserTableImport::ImportRow<GameLogic::UserWallet>(user.Wallet);
        UserTableImport::ImportList<GameLogic::UserWeapon>(user.Weapons);
        UserTableImport::ImportList<GameLogic::UserArmor>(user.Armors);
        UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(user.EquipmentDropCount);
        UserTableImport::ImportRow<GameLogic::UserStorageLimit>(user.StorageLimit);
    }
    BadgeEvent::RaiseStored();
}

} // namespace Api
