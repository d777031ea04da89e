/*
 * Turns a Reward into changes of the account's JSON tables. Grant picks the table by kind and
 * applies the reward at once, while AddPresent stores it as a row of the present box and leaves
 * the other tables alone. Equipment is the one kind that can be turned away for lack of room, so
 * callers need to look at Grant's result. All state lives in the account; the functions here keep
 * none.
 */
#include "game_server/accounts/RewardGrant.h"

#include <algorithm>
#include <boost/json/array.hpp>

#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/UtcClock.h"
#include "gamedata/StorageType.h"
#include "gamedata/master/KindInformation.h"

namespace game_server {

namespace {

using Kind = GameLogic::KindInformation::Kind;

// Makes the enum usable as a case label against Reward::kind, which is a plain int64_t.
constexpr int64_t K(Kind kind) { return static_cast<int64_t>(kind); }

// The sum is stored as a double, so a balance that was an integer, such as the 0 a starter wallet
// gets, changes its JSON number type with the first grant. The amount isn't checked for sign: a
// negative one lowers the balance.
void AddToWallet(GameAccount& account, const char* field, int64_t amount) {
    boost::json::object& wallet = AccountJson::RowOf(account, "Wallet");
    wallet[field] = AccountJson::NumberOf(wallet, field) + static_cast<double>(amount);
}

// Adds to the row whose `idKey` is the id, or appends one.
void AddCounted(GameAccount& account, const char* table, const char* idKey, int64_t id, int64_t amount) {
    // The first row with the id takes the whole amount: a row holding 3 that is granted 2 holds 5.
    // Entries that are no objects are passed over and kept.
    boost::json::array& rows = AccountJson::ListOf(account, table);
    for (auto& row : rows) {
        auto* obj = row.if_object();
        if (!obj || AccountJson::IntOf(*obj, idKey) != id) continue;
        (*obj)["Amount"] = AccountJson::IntOf(*obj, "Amount") + amount;
        return;
    }
    rows.push_back(boost::json::object{{"Id", AccountJson::NextId(rows, "Id")}, {idKey, id}, {"Amount", amount}});
}

// A unit is held at most once. Granting one the account already has changes nothing, yet Grant
// still reports success; the reward's amount plays no part.
void AddUnit(GameAccount& account, int64_t unitId) {
    boost::json::array& units = AccountJson::ListOf(account, "Units");
    for (const auto& row : units)
        if (const auto* obj = row.if_object(); obj && AccountJson::IntOf(*obj, "UnitId") == unitId) return;
    // The same members as the unit rows StarterAccount::Fill writes, so a member added to one
    // belongs in the other too.
    units.push_back(boost::json::object{{"Id", AccountJson::NextId(units, "Id")},
                                        {"UnitId", unitId},
                                        {"Level", 1},
                                        {"Exp", 0},
                                        {"UsingSkillPoint", 0},
                                        {"ActiveSkills", boost::json::array{}},
                                        {"SkillTrees", boost::json::array{}}});
}

// Weapons and armours share one bag limit, so both tables are counted together; pieces with
// another storage type don't take up bag room.
int64_t PiecesInBag(GameAccount& account) {
    int64_t count = 0;
    for (const char* table : {"Weapons", "Armors"})
        for (const auto& row : AccountJson::ListOf(account, table))
            if (const auto* obj = row.if_object();
                obj && AccountJson::IntOf(*obj, "StorageType") == static_cast<int64_t>(GameLogic::StorageType::Bag))
                ++count;
    return count;
}

} // namespace

bool RewardGrant::IsEquipment(int64_t kind) { return kind == K(Kind::Weapon) || kind == K(Kind::Armor); }

// A size that reads as zero or less counts as not set and is replaced by the default in the row
// itself, so later readers of the table see it too. The reference returned points into the
// account, and writing through it changes the limit.
boost::json::object& RewardGrant::StorageLimit(GameAccount& account) {
    boost::json::object& limit = AccountJson::RowOf(account, "StorageLimit");
    if (AccountJson::IntOf(limit, "Bag") <= 0) limit["Bag"] = DEFAULT_BAG_LIMIT;
    if (AccountJson::IntOf(limit, "Home") <= 0) limit["Home"] = DEFAULT_HOME_LIMIT;
    return limit;
}

bool RewardGrant::AddEquipment(GameAccount& account, const Reward& reward) {
    // An amount of zero or less still hands out one piece.
    const int64_t amount = std::max<int64_t>(reward.amount, 1);
    // All or nothing: with 98 pieces in a bag of 100, an amount of 2 fits exactly and an amount of
    // 3 is refused whole. The check stands before the first counter or row is touched, so a
    // refusal leaves no part of the grant behind.
    if (PiecesInBag(account) + amount > AccountJson::IntOf(StorageLimit(account), "Bag")) return false;
    const bool weapon = reward.kind == K(Kind::Weapon);
    boost::json::object& counter = AccountJson::RowOf(account, "EquipmentDropCount");
    boost::json::array& rows = AccountJson::ListOf(account, weapon ? "Weapons" : "Armors");
    for (int64_t i = 0; i < amount; ++i) {
        // Weapons and armours are numbered separately, and the number goes on from grant to grant:
        // with the weapon counter at 7, two more weapons get 8 and 9. The counter is written back
        // on each turn, so each piece of one grant gets its own number.
        const int64_t dropCount = AccountJson::IntOf(counter, weapon ? "Weapon" : "Armor") + 1;
        counter[weapon ? "Weapon" : "Armor"] = dropCount;
        boost::json::object row{{"Id", AccountJson::NextId(rows, "Id")},
                                {"DropCount", dropCount},
                                {"StorageType", static_cast<int32_t>(GameLogic::StorageType::Bag)},
                                {"IsFavorite", false},
                                {weapon ? "WeaponId" : "ArmorId", reward.objectId},
                                {"Rarity", std::max<int64_t>(AccountJson::IntOf(reward.piece, "Rarity"), 1)},
                                {"Level", 1},
                                {"LevelUpValue", 0},
                                {"Attribute", AccountJson::IntOf(reward.piece, "Attribute")},
                                {"IsDisabled", 0}};
        // All four slots are written whatever the piece carries, so each row has the same set of
        // members.
        for (int slot = 1; slot <= 4; ++slot) {
            const std::string id = "EnchantSkillId" + std::to_string(slot);
            const std::string rate = "EnchantSkillRate" + std::to_string(slot);
            row[id] = AccountJson::IntOf(reward.piece, id);
            row[rate] = AccountJson::IntOf(reward.piece, rate);
        }
        row["CreatedAt"] = UtcClock::Now();
        // Must follow each piece at once: NextId works out the next id from the rows already in
        // the list.
        rows.push_back(std::move(row));
    }
    return true;
}

// The result is false only for equipment that doesn't fit and for a kind without a case here; the
// other cases succeed whatever the amount.
bool RewardGrant::Grant(GameAccount& account, const Reward& reward) {
    switch (reward.kind) {
    // The three currencies need no objectId; the kind alone names the wallet field.
    case K(Kind::Coin): AddToWallet(account, "Coin", reward.amount); return true;
    case K(Kind::Diamonds): AddToWallet(account, "FreeDiamond", reward.amount); return true;
    case K(Kind::GoldTicket): AddToWallet(account, "GoldTicket", reward.amount); return true;
    case K(Kind::Item): AddCounted(account, "Items", "ItemId", reward.objectId, reward.amount); return true;
    case K(Kind::Unit): AddUnit(account, reward.objectId); return true;
    case K(Kind::Weapon):
    case K(Kind::Armor): return AddEquipment(account, reward);
    case K(Kind::GachaTicket):
        AddCounted(account, "GachaTickets", "TicketId", reward.objectId, reward.amount);
        return true;
    // An unlock opens its special mission on the server's side; nothing to hold.
    case K(Kind::MissionUnlock): return true;
    // A new kind needs its own case above, or its rewards are turned down here.
    default: return false;
    }
}

// Checks neither the bag nor the kind, so equipment can go into the box while the bag is full. Of
// the piece's members, only Rarity and Attribute are carried into the row.
void RewardGrant::AddPresent(GameAccount& account, const Reward& reward, const std::string& comment) {
    boost::json::array& presents = AccountJson::ListOf(account, "Presents");
    // Read once, so that CreatedAt and UpdatedAt of a new present are the same text.
    const std::string now = UtcClock::Now();
    // The object id goes into one of two members and the other gets 0: a weapon 12 is stored with
    // EquipmentId 12 and PresentObjectId 0, an item 12 the other way round.
    const bool equipment = IsEquipment(reward.kind);
    presents.push_back(boost::json::object{{"Id", AccountJson::NextId(presents, "Id")},
                                           {"UserId", account.NumericUserId()},
                                           {"Comment", comment},
                                           {"Kind", reward.kind},
                                           {"PresentObjectId", equipment ? 0 : reward.objectId},
                                           {"Amount", reward.amount},
                                           {"EquipmentId", equipment ? reward.objectId : 0},
                                           {"Rarity", AccountJson::IntOf(reward.piece, "Rarity")},
                                           {"Attribute", AccountJson::IntOf(reward.piece, "Attribute")},
                                           {"IsReceived", false},
                                           {"ReceivedAt", ""},
                                           {"CreatedAt", now},
                                           {"UpdatedAt", now}});
}

} // namespace game_server
