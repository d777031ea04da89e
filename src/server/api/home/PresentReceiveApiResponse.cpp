#include "server/api/home/PresentReceiveApiResponse.h"

#include "server/api/home/BadgeEvent.h"
#include "server/api/reply/UserTableImport.h"

namespace Api {

void PresentReceiveApiResponse::Import() {
    if (Data && Data->User) {
        const auto& user = *Data->User;
        UserTableImport::ImportList<GameLogic::UserPresent>(user.Presents);
        UserTableImport::ImportList<GameLogic::UserUnit>(user.Units);
        UserTableImport::ImportList<GameLogic::UserItem>(user.Items);
        UserTableImport::ImportRow<GameLogic::UserWallet>(user.Wallet);
        UserTableImport::ImportList<GameLogic::UserWeapon>(user.Weapons);
        UserTableImport::ImportList<GameLogic::UserArmor>(user.Armors);
        UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(user.EquipmentDropCount);
    }
    // The present button's badge is derived from the box, so it is refreshed even when the
    // reply brought no tables.
    BadgeEvent::RaiseStored();
}

} // namespace Api
