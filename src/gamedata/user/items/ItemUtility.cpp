/*
 * Turns a reward kind and an id into its texts, its icon, the amount held and the room left.
 * Currencies are read from the wallet and the game strings, while the other named kinds go to
 * their own master or user tables. The registered master and user data are looked up anew on each
 * call, so no pointer to them is kept between calls. GetAmountAcceptable subtracts the result of
 * GetHaveAmount, so both must count a kind in the same way.
 */
#include "gamedata/user/items/ItemUtility.h"

#include <optional>
#include <string_view>

#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/UserData.h"
#include "gamedata/master/equipment/Armor.h"
#include "gamedata/master/equipment/GachaTicket.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/equipment/Item.h"
#include "gamedata/master/LimitSetting.h"
#include "gamedata/master/MissionSpecialUnlockItem.h"
#include "gamedata/master/units/Unit.h"
#include "gamedata/master/equipment/Weapon.h"
#include "gamedata/user/items/UserGachaTickets.h"
#include "gamedata/user/items/UserItem.h"
#include "gamedata/user/equipment/UserStorageLimit.h"
#include "gamedata/user/items/UserWallet.h"

namespace GameLogic {

namespace {

// The master row of the id in table T, or null.
template <class T> auto MasterRow(int32_t id) -> typename T::RowPtr {
    // Both the master and the table can be absent, so each step is checked and callers need to
    // test only the returned row.
    Master* master = detail::RegisteredMaster();
    const T* table = master ? master->GetTable<T>() : nullptr;
    return table ? table->GetData(id) : nullptr;
}

// An absent limit is kept apart from a limit of zero: the first lets the caller answer 0, the
// second still has the held amount subtracted from it.
std::optional<double> Limit(std::string_view name) {
    Master* master = detail::RegisteredMaster();
    const LimitSetting* limits = master ? master->GetTable<LimitSetting>() : nullptr;
    const auto row = limits ? limits->GetData(std::string(name)) : nullptr;
    return row ? std::optional<double>(row->LimitValue) : std::nullopt;
}

template <class T> std::string NameOf(int32_t id) {
    const auto row = MasterRow<T>(id);
    return row ? std::string(row->GetName()) : std::string();
}

template <class T> std::string DescriptionOf(int32_t id) {
    const auto row = MasterRow<T>(id);
    return row ? row->GetDescription() : std::string();
}

template <class T> std::string IconOf(int32_t id) {
    const auto row = MasterRow<T>(id);
    return row ? row->GetIconName() : std::string();
}

UserData* User() { return detail::RegisteredUserData(); }

// Guards the equipment count, so that any other storage counts as holding nothing.
bool IsStorage(StorageType storage) { return storage == StorageType::Bag || storage == StorageType::Home; }

} // namespace

std::string ItemUtility::GetName(Kind kind, int32_t id) {
    switch (kind) {
    case Kind::Coin: return GameString::GetString(GameString::Key::COIN_NAME);
    case Kind::Diamonds: return GameString::GetString(GameString::Key::DIAMONDS_NAME);
    case Kind::GoldTicket: return GameString::GetString(GameString::Key::GOLD_TICKET_NAME);
    case Kind::Item: return NameOf<Item>(id);
    case Kind::Unit: return NameOf<Unit>(id);
    case Kind::Weapon: return NameOf<Weapon>(id);
    case Kind::Armor: return NameOf<Armor>(id);
    case Kind::GachaTicket: return NameOf<GachaTicket>(id);
    case Kind::MissionUnlock: return NameOf<MissionSpecialUnlockItem>(id);
    }
    // Reached when a number cast to Kind matches no case, since the integer overloads cast without
    // checking.
    return std::string();
}

std::string ItemUtility::GetDescription(Kind kind, int32_t id) {
    switch (kind) {
    case Kind::Coin: return GameString::GetString(GameString::Key::COIN_DESCRIPTION);
    case Kind::Diamonds: return GameString::GetString(GameString::Key::DIAMONDS_DESCRIPTION);
    case Kind::GoldTicket: return GameString::GetString(GameString::Key::GOLD_TICKET_DESCRIPTION);
    case Kind::Item: return DescriptionOf<Item>(id);
    case Kind::Unit: return DescriptionOf<Unit>(id);
    case Kind::Weapon: return DescriptionOf<Weapon>(id);
    case Kind::Armor: return DescriptionOf<Armor>(id);
    case Kind::GachaTicket: return DescriptionOf<GachaTicket>(id);
    case Kind::MissionUnlock: return DescriptionOf<MissionSpecialUnlockItem>(id);
    }
    return std::string();
}

std::string ItemUtility::GetIconName(Kind kind, int32_t id) {
    switch (kind) {
    case Kind::Coin: return "icon_coin";
    case Kind::Diamonds: return "icon_diamonds";
    case Kind::GoldTicket: return "icon_gold_ticket";
    case Kind::Item: return IconOf<Item>(id);
    // Units, like gacha tickets and unlock items, have one fixed icon for the whole kind, so the
    // id is not looked up.
    case Kind::Unit: return "icon_unit";
    case Kind::Weapon: return IconOf<Weapon>(id);
    case Kind::Armor: return IconOf<Armor>(id);
    case Kind::GachaTicket: return "icon_gachaticket";
    case Kind::MissionUnlock: return "icon_mission_unlock";
    }
    return std::string();
}

// The id matters only for items and gacha tickets, and the storage only for weapons and armour;
// the other kinds ignore both.
double ItemUtility::GetHaveAmount(Kind kind, int32_t id, StorageType storage) {
    UserData* user = User();
    switch (kind) {
    case Kind::Coin: return user ? user->UserWallets->GetResourceAmount(ResourceType::Coin) : 0.0;
    // Diamond() adds the paid and free parts, which GetResourceAmount would return only one at a
    // time.
    case Kind::Diamonds: return user ? user->UserWallets->Diamond() : 0.0;
    case Kind::GoldTicket: return user ? user->UserWallets->GetResourceAmount(ResourceType::GoldTicket) : 0.0;
    case Kind::Item: return user ? user->UserItems->GetAmount(id) : 0.0;
    case Kind::Unit:
    // A marker for kinds that are not counted, not an amount; callers must test for it before
    // doing arithmetic. It is returned even without user data.
    case Kind::MissionUnlock: return -1.0;
    case Kind::Weapon:
    case Kind::Armor:
        // Weapons and armour share the space, so the id is ignored and either kind gives the same
        // number: 30 weapons and 20 armours in the bag answer 50 for both.
        return user && IsStorage(storage) ? static_cast<double>(user->GetUserEquipmentList(storage).size()) : 0.0;
    case Kind::GachaTicket: {
        const auto row = user ? user->UserGachaTicketses->GetData(id) : nullptr;
        return row ? row->Amount : 0.0;
    }
    }
    return 0.0;
}

double ItemUtility::GetAmountAcceptable(Kind kind, int32_t id, StorageType storage) {
    // The result is not clamped at zero: a limit of 100 with 120 held gives -20, so callers must
    // allow for a negative room.
    auto belowLimit = [&](std::string_view limitName) {
        const std::optional<double> limit = Limit(limitName);
        return limit ? *limit - GetHaveAmount(kind, id, storage) : 0.0;
    };
    switch (kind) {
    case Kind::Coin: return belowLimit(LimitSetting::COIN);
    // This one limit is compared with paid and free diamonds together, because that sum is what
    // GetHaveAmount returns for the kind.
    case Kind::Diamonds: return belowLimit(LimitSetting::DIAMOND);
    case Kind::GoldTicket: return belowLimit(LimitSetting::GOLD_TICKET);
    case Kind::Item: return belowLimit(LimitSetting::ITEM);
    case Kind::GachaTicket: return belowLimit(LimitSetting::GACHA_TICKET);
    case Kind::Unit:
    case Kind::MissionUnlock: return -1.0;
    case Kind::Weapon:
    case Kind::Armor: {
        UserData* user = User();
        // The capacities table has a single row whose key is the constant 0.
        const auto limits = user ? user->UserStorageLimits->GetData(0) : nullptr;
        double capacity = 0.0;
        if (limits && storage == StorageType::Home) capacity = limits->Home;
        if (limits && storage == StorageType::Bag) capacity = limits->Bag;
        // With a bag capacity of 100 and 40 pieces of both families in it, 60 more fit. For a
        // storage other than bag or home, capacity and count are both 0, and so is the result.
        return capacity - GetHaveAmount(kind, id, storage);
    }
    }
    return 0.0;
}

} // namespace GameLogic
