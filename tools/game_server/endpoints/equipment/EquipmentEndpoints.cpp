/*
 * Raises one weapon or armour piece by one or more levels and charges coins for it. The handler
 * reads three integers, finds the piece in the account table its kind selects, prices the levels
 * through CostRow and the master data, then takes the coins and writes the level. Each refusal
 * returns before the first of those writes, so a refused request leaves coins and level as they
 * were.
 */
#include "game_server/endpoints/equipment/EquipmentEndpoints.h"

#include "app/config/ConfigLevelUpValue.h"
#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"
#include "platform/Decimal.h"

namespace game_server {

namespace {

using J = AccountJson;

constexpr int64_t KIND_WEAPON = 6;
constexpr int64_t KIND_ARMOR = 7;

// The armour type of an armour master id; 0 (none) for weapons and unknown armour.
int64_t ArmorTypeOf(const GameAccount& account, int64_t armorId) {
    for (const auto& v : J::MasterRows(account, "Armors"))
        if (const auto* row = v.if_object(); row && J::IntOf(*row, "ArmorId") == armorId)
            return J::IntOf(*row, "ArmorType");
    return 0;
}

// Finds the first reinforcement constant whose kind, armour type and rarity all match. Weapons are
// looked up with armour type 0, so that field takes part in the match for both kinds. Nullopt
// means that no row matched or that the coefficient could not be turned into a decimal.
std::optional<App::ConfigLevelUpValue::ReinforcementCost> CostRow(const GameAccount& account, int64_t kind,
                                                                  int64_t armorType, int64_t rarity) {
    for (const auto& v : J::MasterRows(account, "EquipmentReinforcementConstants")) {
        const auto* row = v.if_object();
        if (!row || J::IntOf(*row, "Kind") != kind || J::IntOf(*row, "ArmorType") != armorType ||
            J::IntOf(*row, "Rarity") != rarity)
            continue;
        auto coefficient = platform::Decimal::TryFromDouble(J::NumberOf(*row, "Coefficient"));
        if (!coefficient) return std::nullopt;
        // The coefficient is held in ten-thousandths, so a row with 15000 yields a factor of 1.5.
        return App::ConfigLevelUpValue::ReinforcementCost{static_cast<int32_t>(J::IntOf(*row, "BasicCoin")),
                                                          *coefficient / platform::Decimal(10000)};
    }
    return std::nullopt;
}

GameServer::Reply Refused(std::string message) {
    return J::Refused(EquipmentEndpoints::REFUSED_CODE, std::move(message));
}

} // namespace

void EquipmentEndpoints::Register(GameServer& server) {
    server.SetEndpoint("POST", "Equipment/Reinforcement", [](const GameServer::Request& req, GameAccount& account) {
        auto dropCount = J::IntField(req, "DropCount");
        auto kind = J::IntField(req, "Kind");
        auto after = J::IntField(req, "AfterLevel");
        if (!dropCount || !kind || !after) return Refused("DropCount, Kind and AfterLevel must be integers");
        if (*kind != KIND_WEAPON && *kind != KIND_ARMOR) return Refused("Kind must be 6 or 7");
        const bool weapon = *kind == KIND_WEAPON;
        boost::json::object* piece =
            J::FindRow(J::ListOf(account, weapon ? "Weapons" : "Armors"), "DropCount", *dropCount);
        if (!piece) return Refused("no such piece");
        const int64_t level = J::IntOf(*piece, "Level");
        // The present level is refused too: a piece at level 5 needs an AfterLevel of at least 6.
        if (*after <= level || *after > App::ConfigLevelUpValue::MAX_EQUIPMENT_LEVEL)
            return Refused("AfterLevel is not above the level");
        const int64_t armorType = weapon ? 0 : ArmorTypeOf(account, J::IntOf(*piece, "ArmorId"));
        const double cost =
            App::ConfigLevelUpValue::GetLevelUpCoin(static_cast<int>(level), static_cast<int>(*after),
                                                    CostRow(account, *kind, armorType, J::IntOf(*piece, "Rarity")));
        boost::json::object& wallet = J::RowOf(account, "Wallet");
        const double coins = J::NumberOf(wallet, "Coin");
        // A cost equal to the balance passes: 300 coins pay for a cost of 300 and leave 0.
        if (cost > coins) return Refused("not enough coins");
        wallet["Coin"] = coins - cost;
        (*piece)["Level"] = *after;
        // Built after both writes, so the tables in the answer already show the new balance and
        // level.
        boost::json::object user{{"Wallet", wallet},
                                 {"Weapons", J::ListOf(account, "Weapons")},
                                 {"Armors", J::ListOf(account, "Armors")},
                                 {"EquipmentDropCount", J::RowOf(account, "EquipmentDropCount")}};
        return J::Ok(boost::json::object{{"User", std::move(user)}});
    });
}

} // namespace game_server
