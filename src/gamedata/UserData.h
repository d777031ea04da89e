#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/IUserTable.h"
#include "gamedata/StorageType.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/UserMyset.h"

namespace GameLogic {

class UserArmor;
class UserBadge;
class UserChallengeDungeon;
class UserDungeon;
class UserEquipmentDropCount;
class UserGachaTickets;
class UserItem;
class UserItemEffect;
class UserMissions;
class UserMissionDailies;
class UserMissionSpecials;
class UserNotice;
class UserPresent;
class UserProfile;
class UserStorageLimit;
class UserUnit;
class UserWallet;
class UserWeapon;
class IUserEquipment;

// The registry of the 20 user tables and the identity of the player's account. The user id,
// the installation's Uuid and the development server id are kept in the encrypted preferences;
// the user hash is derived, the takeover password only held in memory.
class UserData {
public:
    static constexpr std::string_view KEY_USER_ID = "TORVA_USER_ID";
    static constexpr std::string_view KEY_UUID = "TORVA_UUID";
    static constexpr std::string_view KEY_SERVER_ID = "SERVER_ID";

    UserData();
    ~UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // Reads the three stored values and derives UidHash from Uuid and the request salt. Without
    // a stored Uuid a new random one is taken (and stored only by SaveLocalUserData).
    void LoadLocalUserData();
    // Stores UserId, Uuid and DevServerId, in that order; does not flush the store.
    void SaveLocalUserData();

    // The first user table whose run-time class is exactly T, or null.
    template <class T> T* GetTable() const { return FindTableOfClass<T>(List); }

    std::string UserId;
    std::string Uuid;
    std::string UidHash;
    std::string Password;
    std::string DevServerId;
    int32_t DeviceType = 2;

    // A new list of every weapon row and then every armour row, each in table order.
    std::vector<std::shared_ptr<IUserEquipment>> GetUserEquipmentList() const;
    // The same for the rows kept in that storage.
    std::vector<std::shared_ptr<IUserEquipment>> GetUserEquipmentList(StorageType storage) const;
    // The run's equipment row (key 0), or null before a reply has brought it.
    std::shared_ptr<UserDungeonEquipmentDefs::Data> GetUserDungeonEquipment() const;
    // The first loadout marked main, or null.
    std::shared_ptr<UserMysetDefs::Data> GetMainMyset() const;

    // The user tables in their fixed order; the fields below point at the same objects (null
    // while a table's class is not registered).
    std::vector<std::unique_ptr<IUserTable>> List;
    GameLogic::UserArmor* UserArmors = nullptr;
    GameLogic::UserBadge* UserBadge = nullptr;
    GameLogic::UserChallengeDungeon* UserChallengeDungeons = nullptr;
    GameLogic::UserDungeon* UserDungeons = nullptr;
    GameLogic::UserDungeonEquipment* UserDungeonEquipments = nullptr;
    GameLogic::UserEquipmentDropCount* UserEquipmentDropCounts = nullptr;
    GameLogic::UserGachaTickets* UserGachaTicketses = nullptr;
    GameLogic::UserItem* UserItems = nullptr;
    GameLogic::UserItemEffect* UserItemEffects = nullptr;
    GameLogic::UserMissions* UserMissions = nullptr;
    GameLogic::UserMissionDailies* UserMissionDailies = nullptr;
    GameLogic::UserMissionSpecials* UserMissionSpecials = nullptr;
    GameLogic::UserMyset* UserMysets = nullptr;
    GameLogic::UserNotice* UserNotice = nullptr;
    GameLogic::UserPresent* UserPresents = nullptr;
    GameLogic::UserProfile* UserProfile = nullptr;
    GameLogic::UserStorageLimit* UserStorageLimits = nullptr;
    GameLogic::UserUnit* UserUnits = nullptr;
    GameLogic::UserWallet* UserWallets = nullptr;
    GameLogic::UserWeapon* UserWeapons = nullptr;

private:
    void InitUserTables();
};

} // namespace GameLogic
