/*
 * Creates the user tables, loads the identity values from the encrypted preferences, and answers
 * equipment and loadout queries from the tables' rows. List owns the tables, while the named
 * fields are plain pointers into it that the queries use directly. Changes to the identity fields
 * reach the preferences only through SaveLocalUserData.
 */
#include "gamedata/UserData.h"

#include "app/config/ConfigApi.h"
#include "app/storage/CryptoUtil.h"
#include "app/storage/EncryptedPreferences.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/UserBadge.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gamedata/user/UserDungeon.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/items/UserGachaTickets.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/items/UserItemEffect.h"
#include "gamedata/user/UserMissionDailies.h"
#include "gamedata/user/UserMissionSpecials.h"
#include "gamedata/user/UserMissions.h"
#include "gamedata/user/UserMyset.h"
#include "gamedata/user/UserNotice.h"
#include "gamedata/user/UserPresent.h"
#include "gamedata/user/UserProfile.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/UserUnit.h"
#include "gamedata/user/items/UserWallet.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "platform/crypto/SecureRandom.h"

namespace GameLogic {

namespace {

// Creates the table, keeps it in its field and appends it to the list.
template <class T> void AddTable(std::vector<std::unique_ptr<IUserTable>>& list, T*& field) {
    // The raw pointer is taken before the move, which empties the local owner. It stays valid when
    // the list grows, because only the owning pointers are relocated, not the tables.
    auto table = std::make_unique<T>();
    field = table.get();
    list.push_back(std::move(table));
}

} // namespace

UserData::UserData() {
    InitUserTables();
    LoadLocalUserData();
}

UserData::~UserData() = default;

// The order of these calls is the order of List. This must run once, before any query, since the
// queries use the fields without a null check. A second run would append another set and repoint
// the fields, while GetTable would still find the first set.
void UserData::InitUserTables() {
    AddTable(List, UserArmors);
    AddTable(List, UserBadge);
    AddTable(List, UserChallengeDungeons);
    AddTable(List, UserDungeons);
    AddTable(List, UserDungeonEquipments);
    AddTable(List, UserEquipmentDropCounts);
    AddTable(List, UserGachaTicketses);
    AddTable(List, UserItems);
    AddTable(List, UserItemEffects);
    AddTable(List, UserMissions);
    AddTable(List, UserMissionDailies);
    AddTable(List, UserMissionSpecials);
    AddTable(List, UserMysets);
    AddTable(List, UserNotice);
    AddTable(List, UserPresents);
    AddTable(List, UserProfile);
    AddTable(List, UserStorageLimits);
    AddTable(List, UserUnits);
    AddTable(List, UserWallets);
    AddTable(List, UserWeapons);
}

void UserData::LoadLocalUserData() {
    UserId = Qv::EncryptedPreferences::GetString(KEY_USER_ID, "");
    // Drawn on every load, even when a stored value then takes its place. With nothing stored, two
    // loads without a save between them give two different Uuids, and so two different hashes.
    const std::string fresh = platform::SecureRandom::NewUuid();
    Uuid = Qv::EncryptedPreferences::GetString(KEY_UUID, fresh);
    // Must follow the Uuid line, as it hashes that value with the salt appended. Assigning Uuid
    // later does not update UidHash.
    UidHash = CryptoUtil::Md5Sum(Uuid + App::ConfigApi::CHECK_SALT());
    DevServerId = Qv::EncryptedPreferences::GetString(KEY_SERVER_ID, "");
}

void UserData::SaveLocalUserData() {
    Qv::EncryptedPreferences::SetString(KEY_USER_ID, UserId);
    Qv::EncryptedPreferences::SetString(KEY_UUID, Uuid);
    Qv::EncryptedPreferences::SetString(KEY_SERVER_ID, DevServerId);
}

std::vector<std::shared_ptr<IUserEquipment>> UserData::GetUserEquipmentList() const {
    std::vector<std::shared_ptr<IUserEquipment>> out;
    // An upper limit, since null rows are skipped: three weapon rows, one of them null, and two
    // armour rows reserve five places and return four. The list shares its rows with the tables,
    // so a change made through it shows there too.
    out.reserve(UserWeapons->GetList().size() + UserArmors->GetList().size());
    for (const auto& row : UserWeapons->GetList()) {
        if (row) out.push_back(row);
    }
    for (const auto& row : UserArmors->GetList()) {
        if (row) out.push_back(row);
    }
    return out;
}

std::vector<std::shared_ptr<IUserEquipment>> UserData::GetUserEquipmentList(StorageType storage) const {
    std::vector<std::shared_ptr<IUserEquipment>> out;
    for (const auto& row : UserWeapons->GetList(storage)) {
        out.push_back(row);
    }
    for (const auto& row : UserArmors->GetList(storage)) {
        out.push_back(row);
    }
    return out;
}

std::shared_ptr<UserDungeonEquipmentDefs::Data> UserData::GetUserDungeonEquipment() const {
    return UserDungeonEquipments->GetData();
}

std::shared_ptr<UserMysetDefs::Data> UserData::GetMainMyset() const {
    for (const auto& row : UserMysets->GetList()) {
        // If several rows are marked main, the earliest in table order wins.
        if (row && row->IsMain) {
            return row;
        }
    }
    return nullptr;
}

} // namespace GameLogic
