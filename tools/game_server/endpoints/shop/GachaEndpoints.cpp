/*
 * Shows the gacha lineups and carries out rolls on them. A roll finds its setting in the lineup,
 * checks the limits and the weight tables, pays, then draws a rarity, a piece and an attribute for
 * each piece and stores it in the bag or the present box. The order is what keeps a roll whole:
 * everything that can refuse it comes before or with the payment, and the counters go up or down
 * only after the pieces are added. The lineups live in the account, so the reply shows the new
 * counts.
 */
#include "game_server/endpoints/shop/GachaEndpoints.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/EquipmentGrant.h"
#include "gamedata/StorageType.h"
#include "server/api/connector/eErrorCode.h"

namespace game_server {

namespace {

using Rows = AccountJson;

GameServer::Reply Refused(Api::eErrorCode code, std::string message) {
    return Rows::Refused(static_cast<int32_t>(code), std::move(message));
}

// The result points into the lineup itself, which lets the roll write the remaining count back
// through it.
boost::json::object* FindSetting(boost::json::object& lineup, int64_t gachaId) {
    auto* settings = lineup.if_contains("GachaSettings");
    return settings && settings->is_array() ? Rows::FindRow(settings->as_array(), "GachaId", gachaId) : nullptr;
}

// A row of the table picked by "Weight" among the rows that pass the filter; null when none has
// a positive weight.
template <class FILTER> int64_t TotalWeight(const boost::json::array& rows, FILTER&& pass) {
    int64_t total = 0;
    for (const auto& row : rows)
        if (const auto* o = row.if_object(); o && pass(*o)) total += std::max<int64_t>(0, Rows::IntOf(*o, "Weight"));
    return total;
}

template <class FILTER>
const boost::json::object* PickWeighted(const boost::json::array& rows, platform::IRandom& random, FILTER&& pass) {
    const int64_t total = TotalWeight(rows, pass);
    if (total <= 0) return nullptr;
    // The roll has to stay below the total. With weights 70, 25 and 5, a roll of 72 leaves 2 after
    // the first row and falls below 0 at the second, which is picked; a roll of 100 would end at
    // exactly 0 and pick nothing. The total is capped because Range is given an int.
    int64_t roll = random.Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
    for (const auto& row : rows) {
        const auto* o = row.if_object();
        if (!o || !pass(*o)) continue;
        roll -= std::max<int64_t>(0, Rows::IntOf(*o, "Weight"));
        // A row of weight 0 cannot be picked, since it leaves the roll where it was, at 0 or more.
        if (roll < 0) return o;
    }
    return nullptr;
}

// The elements the master row of the piece allows besides none ("Attribute1".."Attribute3").
std::vector<int64_t> AllowedAttributes(const GameAccount& account, int64_t kind, int64_t equipmentId) {
    // None is always allowed, so the list is never empty, even when the piece has no master row.
    std::vector<int64_t> out{0};
    boost::json::array rows = Rows::MasterRows(account, kind == 6 ? "Weapons" : "Armors");
    const boost::json::object* row = Rows::FindRow(rows, kind == 6 ? "WeaponId" : "ArmorId", equipmentId);
    for (int64_t a = 1; row && a <= 3; ++a)
        if (const auto* flag = row->if_contains("Attribute" + std::to_string(a));
            flag && flag->is_bool() && flag->as_bool())
            out.push_back(a);
    return out;
}

// Pays the option's cost; false when the account cannot.
bool Pay(GameAccount& account, const boost::json::object& setting) {
    const int64_t amount = Rows::IntOf(setting, "CostAmount");
    boost::json::object& wallet = Rows::RowOf(account, "Wallet");
    switch (Rows::IntOf(setting, "CostType")) {
    case 1: {
        const double free = Rows::NumberOf(wallet, "FreeDiamond"), paid = Rows::NumberOf(wallet, "PaidDiamond");
        // Every case compares before it writes, so a refused payment leaves the wallet and the
        // tickets untouched.
        if (free + paid < amount) return false;
        // Free diamonds go first and paid ones cover the rest: a cost of 60 from 30 free and 50
        // paid leaves 0 free and 20 paid.
        const double fromFree = std::min<double>(free, amount);
        wallet["FreeDiamond"] = free - fromFree;
        wallet["PaidDiamond"] = paid - (amount - fromFree);
        return true;
    }
    case 2: {
        const double tickets = Rows::NumberOf(wallet, "GoldTicket");
        if (tickets < amount) return false;
        wallet["GoldTicket"] = tickets - amount;
        return true;
    }
    case 3:
        for (auto& row : Rows::ListOf(account, "GachaTickets")) {
            auto* o = row.if_object();
            // The first row with the ticket's id decides; further rows of the same ticket are not
            // added to it.
            if (!o || Rows::IntOf(*o, "TicketId") != Rows::IntOf(setting, "CostGachaTicketId")) continue;
            if (Rows::IntOf(*o, "Amount") < amount) return false;
            (*o)["Amount"] = Rows::IntOf(*o, "Amount") - amount;
            return true;
        }
        return false;
    // An unknown cost type refuses the roll rather than giving it away for nothing.
    default: return false;
    }
}

// Adds a new piece, to the bag while it has room, and answers its result row.
boost::json::object AddPiece(GameAccount& account, const EquipmentGrant::Piece& piece) {
    const auto* limits = std::as_const(account.Tables).Find("StorageLimit");
    const auto* row = limits ? limits->if_object() : nullptr;
    // An account without its own "Bag" limit gets the default one.
    const int64_t bag = row && row->contains("Bag") ? Rows::IntOf(*row, "Bag") : GachaEndpoints::DEFAULT_BAG_LIMIT;
    const auto storage =
        EquipmentGrant::InBag(account) < bag ? GameLogic::StorageType::Bag : GameLogic::StorageType::Present;
    return boost::json::object{{"Kind", piece.Kind}, {"DropCount", EquipmentGrant::Add(account, piece, storage)}};
}

} // namespace

void GachaEndpoints::Register(GameServer& server) {
    server.SetEndpoint("GET", "Gacha/ShopLineup", [](const GameServer::Request&, GameAccount& account) {
        return GameServer::Reply{200, "", boost::json::object{{"ShopLineup", account.Commerce.GachaLineups}}};
    });

    server.SetEndpoint("POST", "Gacha/Roll", [](const GameServer::Request& req, GameAccount& account) {
        CommerceState& shop = account.Commerce;
        const auto lineupId = Rows::IntField(req, "GachaShopLineupId");
        const auto gachaId = Rows::IntField(req, "GachaId");
        if (!lineupId || !gachaId)
            return Refused(Api::eErrorCode::PARAM_ILLEGAL, "GachaShopLineupId and GachaId must be integers");
        boost::json::object* lineup = Rows::FindRow(shop.GachaLineups, "LineupId", *lineupId);
        boost::json::object* setting = lineup ? FindSetting(*lineup, *gachaId) : nullptr;
        if (!setting) return Refused(Api::eErrorCode::DATA_NOT_FOUND, "no such gacha in the lineup");

        const int64_t rollLimit = Rows::IntOf(*setting, "RollCountLimit");
        // A limit of 0 means none. The count is kept per gacha id, so a gacha that appears in two
        // lineups shares it.
        if (rollLimit > 0 && shop.RollCounts[*gachaId] >= rollLimit)
            return Refused(Api::eErrorCode::PARAM_ILLEGAL, "the roll limit is reached");
        // The daily limit only tells whether rolls are counted by day; what is left is read from
        // "RemainingDailyRollCount".
        const bool daily = Rows::IntOf(*setting, "DailyRollCountLimit") > 0;
        if (daily && Rows::IntOf(*setting, "RemainingDailyRollCount") <= 0)
            return Refused(Api::eErrorCode::PARAM_ILLEGAL, "no rolls are left today");
        const int64_t remaining = Rows::IntOf(*lineup, "RemainingRollCount");
        // Only exactly 0 refuses. A negative number stands for no limit and is not counted down
        // below.
        if (remaining == 0) return Refused(Api::eErrorCode::PARAM_ILLEGAL, "no rolls are left in the lineup");

        const auto rarities = shop.RarityWeights.find(Rows::IntOf(*setting, "WeightRarityId"));
        const auto group = shop.EquipmentGroups.find(Rows::IntOf(*setting, "WeightEquipmentGroupId"));
        auto any = [](const boost::json::object&) { return true; };
        // The same filter serves the check before paying and the draw after it, which is why the
        // drawn piece below cannot be null.
        auto equipment = [](const boost::json::object& r) {
            return Rows::IntOf(r, "Kind") == 6 || Rows::IntOf(r, "Kind") == 7;
        };
        // Checked before paying, so that a roll either happens whole or not at all.
        if (rarities == shop.RarityWeights.end() || group == shop.EquipmentGroups.end() ||
            TotalWeight(rarities->second, any) <= 0 || TotalWeight(group->second, equipment) <= 0)
            return Refused(Api::eErrorCode::DATA_NOT_FOUND, "the gacha has no usable weight tables");
        // The last point at which a roll can be refused, as from here on the cost is gone.
        if (!Pay(account, *setting)) return Refused(Api::eErrorCode::PARAM_ILLEGAL, "the cost cannot be paid");

        const int64_t pieces = std::max<int64_t>(1, Rows::IntOf(*setting, "OutPerRoll"));
        // Kept between 0 and the number of pieces, so a larger "FixedCount" makes every piece a
        // fixed one.
        const int64_t fixed = std::clamp<int64_t>(Rows::IntOf(*setting, "FixedCount"), 0, pieces);
        boost::json::array results;
        for (int64_t i = 0; i < pieces; ++i) {
            // The fixed pieces come last: with 10 pieces and 1 fixed, only the one at index 9 is
            // held to the minimum rarity.
            const bool isFixed = i >= pieces - fixed;
            const boost::json::object* rarity = PickWeighted(
                rarities->second, shop.Random,
                [&](const boost::json::object& r) { return !isFixed || Rows::IntOf(r, "Rarity") >= FIXED_MIN_RARITY; });
            // When no rarity from the minimum up has a weight, the piece is drawn from all of
            // them. Their total was checked before paying, so this draw has something to find.
            if (!rarity) rarity = PickWeighted(rarities->second, shop.Random, any);
            const boost::json::object* piece = PickWeighted(group->second, shop.Random, equipment);
            const int64_t kind = Rows::IntOf(*piece, "Kind"), equipmentId = Rows::IntOf(*piece, "EquipmentId");
            const std::vector<int64_t> attributes = AllowedAttributes(account, kind, equipmentId);
            // Each allowed element has the same chance, and the upper bound must be exclusive to
            // stay inside the list.
            const int64_t attribute = attributes[shop.Random.Range(0, static_cast<int>(attributes.size()))];
            results.push_back(AddPiece(
                account, EquipmentGrant::Piece{kind, equipmentId, Rows::IntOf(*rarity, "Rarity"), attribute, {}, {}}));
        }

        // Counts the roll once, however many pieces it gave.
        ++shop.RollCounts[*gachaId];
        if (daily) (*setting)["RemainingDailyRollCount"] = Rows::IntOf(*setting, "RemainingDailyRollCount") - 1;
        if (remaining > 0) (*lineup)["RemainingRollCount"] = remaining - 1;

        // Copied after the last piece and the payment, so the tables and the wallet show the
        // finished roll.
        boost::json::object user{{"EquipmentDropCount", Rows::RowOf(account, "EquipmentDropCount")},
                                 {"Wallet", Rows::RowOf(account, "Wallet")},
                                 {"Weapons", Rows::ListOf(account, "Weapons")},
                                 {"Armors", Rows::ListOf(account, "Armors")},
                                 {"Presents", Rows::ListOf(account, "Presents")}};
        return GameServer::Reply{
            200, "",
            boost::json::object{
                {"User", std::move(user)}, {"GachaResults", std::move(results)}, {"ShopLineup", shop.GachaLineups}}};
    });
}

} // namespace game_server
