/*
 * Copies a user reply into the held account: first the identity, then the tables, then a local
 * save if the account has just gained its id. The identity is taken only with a non-empty id,
 * while the tables are imported either way. Without a held account nothing is written.
 */
#include "server/api/account/UserApiResponse.h"

#include "engine/Log.h"
#include "server/api/reply/UserTableImport.h"

namespace Api {

void UserApiResponse::ResponseData::ImportTables() const {
    if (User) {
        const UserResponseData& u = *User;
        UserTableImport::ImportList<GameLogic::UserUnit>(u.Units);
        UserTableImport::ImportList<GameLogic::UserWeapon>(u.Weapons);
        UserTableImport::ImportList<GameLogic::UserArmor>(u.Armors);
        UserTableImport::ImportRow<GameLogic::UserEquipmentDropCount>(u.EquipmentDropCount);
        UserTableImport::ImportList<GameLogic::UserMyset>(u.Mysets);
        UserTableImport::ImportList<GameLogic::UserItem>(u.Items);
        UserTableImport::ImportRow<GameLogic::UserWallet>(u.Wallet);
        UserTableImport::ImportList<GameLogic::UserPresent>(u.Presents);
        UserTableImport::ImportList<GameLogic::UserGachaTickets>(u.GachaTickets);
        UserTableImport::ImportRow<GameLogic::UserProfile>(u.Profile);
        UserTableImport::ImportRow<GameLogic::UserChallengeDungeon>(u.ChallengeDungeon);
        UserTableImport::ImportRow<GameLogic::UserDungeonEquipment>(u.DungeonEquipment);
        UserTableImport::ImportRow<GameLogic::UserStorageLimit>(u.StorageLimit);
    }
    // Badge and notice sit beside the user section, so they are imported even when that section is
    // absent.
    UserTableImport::ImportRow<GameLogic::UserBadge>(Badge);
    UserTableImport::ImportRow<GameLogic::UserNotice>(Notice);
}

void UserApiResponse::Import() {
    if (!Data) return;
    GameLogic::UserData* user = UserTableImport::UserData();
    if (!user) {
        engine::Log::Warning("User: reply not imported, no account is held");
        return;
    }
    // Must be read before the id is overwritten below. With "" held and "42" in the reply the
    // identity is saved at the end; with "42" already held it is not.
    const bool hadNoId = user->UserId.empty();
    if (Data->User) {
        const auto& u = *Data->User;
        // A reply without an id would leave later requests anonymous: keep what is held.
        if (u.UserId && !u.UserId->empty()) {
            user->UserId = *u.UserId;
            // An absent field keeps the value held.
            if (u.Uuid) user->Uuid = *u.Uuid;
            if (u.UidHash) user->UidHash = *u.UidHash;
            if (u.Password) user->Password = *u.Password;
        } else {
            engine::Log::Warning("User: reply carries no account id; the identity is kept");
        }
    }
    Data->ImportTables();
    if (hadNoId && !user->UserId.empty()) user->SaveLocalUserData();
}

} // namespace Api
