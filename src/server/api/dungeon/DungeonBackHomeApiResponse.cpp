/*
 * Writes the ended run and the changed belongings from the reply into the user tables.
 */
#include "server/api/dungeon/DungeonBackHomeApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void DungeonBackHomeApiResponse::Import() {
    // Without user data no table is touched. Otherwise, single rows go through ImportRow and
    // optional lists through ImportList.
    if (!Data || !Data->User) return;
    const auto& u = *Data->User;
    UserTableImport::ImportRow<GameLogic::UserChallengeDungeon>(u.ChallengeDungeon);
    UserTableImport::ImportList<GameLogic::UserItem>(u.Items);
    UserTableImport::ImportList<GameLogic::UserWeapon>(u.Weapons);
    UserTableImport::ImportList<GameLogic::UserArmor>(u.Armors);
    UserTableImport::ImportList<GameLogic::UserMyset>(u.Mysets);
    UserTableImport::ImportRow<GameLogic::UserWallet>(u.Wallet);
    UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(u.EquipmentDropCount);
}

} // namespace Api
