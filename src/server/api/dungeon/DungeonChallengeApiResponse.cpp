/*
 * Writes the reply to a run's start into the user tables, from two levels: the rows under User,
 * then the badge and notice beside it.
 */
#include "server/api/dungeon/DungeonChallengeApiResponse.h"

#include "server/api/reply/UserTableImport.h"

namespace Api {

void DungeonChallengeApiResponse::Import() {
    if (!Data) return;
    // Does not return when User is missing, because the two rows after this block do not depend on
    // it.
    if (Data->User) {
        const auto& u = *Data->User;
        UserTableImport::ImportList<GameLogic::UserWeapon>(u.Weapons);
        UserTableImport::ImportList<GameLogic::UserArmor>(u.Armors);
        UserTableImport::ImportList<GameLogic::UserDungeon>(u.Dungeons);
        UserTableImport::ImportRow<GameLogic::UserDungeonEquipment>(u.DungeonEquipment);
        UserTableImport::ImportRow<GameLogic::UserChallengeDungeon>(u.ChallengeDungeon);
        UserTableImport::ImportRow<GameLogic::UserWallet>(u.Wallet);
        UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(u.EquipmentDropCount);
    }
    UserTableImport::ImportRow<GameLogic::UserBadge>(Data->Badge);
    UserTableImport::ImportRow<GameLogic::UserNotice>(Data->Notice);
}

} // namespace Api
