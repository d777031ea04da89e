/*
 * Fill turns each usable row of the "UnitInitialMysets" master table into a unit, its equipment
 * and a Myset that ties them together, then completes the wallet, the item list and the storage
 * limits. The master tables must therefore be seeded before it runs. MakeVeteran only raises rows
 * that already exist, so it belongs after Fill; on an account without units or pieces it has
 * nothing to raise.
 */
#include "game_server/accounts/StarterAccount.h"

#include <string>

#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/EquipmentGrant.h"
#include "game_server/accounts/GameAccount.h"
#include "game_server/accounts/RewardGrant.h"

namespace game_server {

void StarterAccount::Fill(GameAccount& account) {
    boost::json::array& units = AccountJson::ListOf(account, "Units");
    // Having units is the sign of an account in use: the wallet and the limits below are then left
    // as they are too.
    if (!units.empty()) return;
    boost::json::array& mysets = AccountJson::ListOf(account, "Mysets");
    for (const auto& value : AccountJson::MasterRows(account, "UnitInitialMysets")) {
        const auto* initial = value.if_object();
        if (!initial) continue;
        const int64_t unitId = AccountJson::IntOf(*initial, "UnitId");
        if (unitId <= 0) continue;
        // The list was empty at the start and grows only here, so its size plus one gives the ids
        // 1, 2, 3 without gaps, even when a master row is skipped.
        units.push_back(boost::json::object{{"Id", static_cast<int64_t>(units.size()) + 1},
                                            {"UnitId", unitId},
                                            {"Level", 1},
                                            {"Exp", 0},
                                            {"UsingSkillPoint", 0},
                                            {"ActiveSkills", boost::json::array{}},
                                            {"SkillTrees", boost::json::array{}}});
        // The size is read before the row is added, so the first Myset gets id 1 and is the main
        // one. If the account already had Mysets, none of the new ones becomes main.
        boost::json::object myset{{"Id", static_cast<int64_t>(mysets.size()) + 1},
                                  {"MysetId", static_cast<int64_t>(mysets.size()) + 1},
                                  {"IsMain", mysets.empty()},
                                  {"UnitId", unitId}};
        // The Myset refers to a piece by the number Add returns, so the piece has to be created
        // before its reference can be written.
        myset["WeaponDropCount"] =
            EquipmentGrant::Add(account, {6, AccountJson::IntOf(*initial, "WeaponId")}, GameLogic::StorageType::Bag);
        // A slot without an armour id still gets its member, set to 0, and no piece is made for
        // it.
        for (int slot = 1; slot <= 8; ++slot) {
            const std::string key = "ArmorId" + std::to_string(slot);
            const int64_t armorId = AccountJson::IntOf(*initial, key);
            myset["ArmorDropCount" + std::to_string(slot)] =
                armorId > 0 ? EquipmentGrant::Add(account, {7, armorId}, GameLogic::StorageType::Bag) : 0;
        }
        for (int slot = 1; slot <= 5; ++slot) myset["ActiveSkillId" + std::to_string(slot)] = 0;
        mysets.push_back(std::move(myset));
    }
    boost::json::object& wallet = AccountJson::RowOf(account, "Wallet");
    // Only missing currencies are set to 0, so a balance seeded from a file stays.
    for (const char* key : {"Coin", "FreeDiamond", "PaidDiamond", "GoldTicket"})
        if (!wallet.contains(key)) wallet[key] = 0;
    // Called for its effect alone: the account then has an item list, even if an empty one.
    AccountJson::ListOf(account, "Items");
    // The bag and storage sizes the server gives every account.
    RewardGrant::StorageLimit(account);
}

void StarterAccount::MakeVeteran(GameAccount& account) {
    constexpr int64_t LEVEL_50_EXP = 251125;
    // Units are raised through Exp alone, while the pieces below get their Level and Rarity
    // written directly.
    for (auto& unit : AccountJson::ListOf(account, "Units"))
        if (auto* row = unit.if_object()) (*row)["Exp"] = LEVEL_50_EXP;
    for (const char* family : {"Weapons", "Armors"})
        for (auto& piece : AccountJson::ListOf(account, family))
            if (auto* row = piece.if_object()) {
                (*row)["Level"] = 50;
                (*row)["Rarity"] = 5;
            }
}

} // namespace game_server
