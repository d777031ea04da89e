/*
 * Sells equipment, moves it between bag and home, and sets or clears its favourite mark. Requests
 * name pieces by drop count in comma-joined lists, one for weapons and one for armour, which
 * ReadLists turns into sets before the account is touched. The handlers then walk the matching
 * tables and act on each row whose drop count is in the set, so a number that matches no row is
 * passed over without an error. The answers carry both equipment tables, and a sale adds the
 * wallet.
 */
#include "game_server/endpoints/equipment/StorageEndpoints.h"

#include <boost/json/array.hpp>
#include <charconv>
#include <set>
#include <string_view>

#include "game_server/GameServer.h"
#include "gamedata/StorageType.h"

namespace game_server {

namespace {

// The drop counts of a ","-joined list; nullopt when an entry is not a number.
std::optional<std::set<int64_t>> ParseDropCounts(const std::string* text) {
    // A set makes repeats harmless: "5,5" names one piece.
    std::set<int64_t> out;
    // An absent or empty field is a valid list of nothing, so a request may name weapons alone.
    if (!text || text->empty()) return out;
    std::string_view rest = *text;
    while (true) {
        const size_t comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        int64_t value = 0;
        auto [ptr, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The entry must be a number from end to end. "3,,4", "3, 4" and a trailing comma all
        // fail, since from_chars skips no spaces and an empty entry is refused.
        if (ec != std::errc{} || ptr != item.data() + item.size() || item.empty()) return std::nullopt;
        out.insert(value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return out;
}

// Yields -1 for a row without a signed integer drop count.
int64_t DropCountOf(const boost::json::value& row) {
    const auto* obj = row.if_object();
    const auto* dc = obj ? obj->if_contains("DropCount") : nullptr;
    return dc && dc->is_int64() ? dc->as_int64() : -1;
}

// Makes sure the table is an array, replacing other values with an empty one, and returns it for
// editing in place.
boost::json::array& ListOf(GameAccount& account, const char* key) {
    boost::json::value& v = account.Tables[key];
    if (!v.is_array()) v = boost::json::array{};
    return v.as_array();
}

// The price a sold piece fetches: the base of its rarity.
double SaleValue(const boost::json::value& row) {
    const auto* obj = row.if_object();
    const auto* rarity = obj ? obj->if_contains("Rarity") : nullptr;
    // A missing or non-integer rarity counts as 1, which gets the default price, as does a number
    // outside 2 to 5.
    switch (rarity && rarity->is_int64() ? rarity->as_int64() : 1) {
    case 2: return 500;
    case 3: return 3000;
    case 4: return 10000;
    case 5: return 30000;
    default: return 100;
    }
}

boost::json::object Tables(GameAccount& account) {
    return boost::json::object{{"Weapons", ListOf(account, "Weapons")}, {"Armors", ListOf(account, "Armors")}};
}

struct Lists {
    std::set<int64_t> weapons, armors;
};
// Fails as a whole when either list is malformed, so a good weapon list is not acted on beside a
// bad armour list.
std::optional<Lists> ReadLists(const GameServer::Request& req, std::string_view weaponKey, std::string_view armorKey) {
    auto weapons = ParseDropCounts(req.Field(weaponKey));
    auto armors = ParseDropCounts(req.Field(armorKey));
    if (!weapons || !armors) return std::nullopt;
    return Lists{std::move(*weapons), std::move(*armors)};
}

GameServer::Reply BadList() {
    return GameServer::Reply{106002, "drop-count list is not a list of numbers", std::nullopt};
}

// Builds the handler for one destination, letting both move endpoints share the code. The
// destination is captured by value because the handler outlives this call.
GameServer::Endpoint Move(GameLogic::StorageType to) {
    return [to](const GameServer::Request& req, GameAccount& account) {
        auto lists = ReadLists(req, "WeaponDropCounts", "ArmorDropCounts");
        if (!lists) return BadList();
        // Each table is paired with its own set, so a number in the weapon list does not touch an
        // armour piece with the same drop count.
        for (auto [key, counts] : {std::pair{"Weapons", &lists->weapons}, std::pair{"Armors", &lists->armors}})
            for (auto& row : ListOf(account, key))
                if (row.is_object() && counts->contains(DropCountOf(row)))
                    row.as_object()["StorageType"] = static_cast<int32_t>(to);
        return GameServer::Reply{200, "", boost::json::object{{"User", Tables(account)}}};
    };
}

void SetFavorite(GameAccount& account, const char* key, const std::set<int64_t>& counts, bool favorite) {
    for (auto& row : ListOf(account, key))
        if (row.is_object() && counts.contains(DropCountOf(row))) row.as_object()["IsFavorite"] = favorite;
}

} // namespace

void StorageEndpoints::Register(GameServer& server) {
    server.SetEndpoint("POST", "Storage/EquipmentSale", [](const GameServer::Request& req, GameAccount& account) {
        auto lists = ReadLists(req, "WeaponDropCounts", "ArmorDropCounts");
        if (!lists) return BadList();
        double earned = 0;
        for (auto [key, counts] : {std::pair{"Weapons", &lists->weapons}, std::pair{"Armors", &lists->armors}}) {
            boost::json::array& rows = ListOf(account, key);
            // Unsold rows are collected in a new array, which avoids erasing from the table while
            // walking it and keeps their order.
            boost::json::array kept;
            for (auto& row : rows) {
                if (row.is_object() && counts->contains(DropCountOf(row)))
                    earned += SaleValue(row);
                else
                    kept.push_back(row);
            }
            rows = std::move(kept);
        }
        boost::json::value& wallet = account.Tables["Wallet"];
        if (!wallet.is_object()) wallet = boost::json::object{};
        boost::json::object& w = wallet.as_object();
        const auto* coin = w.if_contains("Coin");
        // The proceeds are added to the balance, with a missing or non-numeric one counting as 0:
        // selling a rarity 3 and a rarity 5 piece adds 33000.
        w["Coin"] = (coin && coin->is_number() ? coin->to_number<double>() : 0.0) + earned;
        // Taken after the sale, so the sold pieces are already absent from the answer.
        boost::json::object user = Tables(account);
        user["Wallet"] = wallet;
        return GameServer::Reply{200, "", boost::json::object{{"User", std::move(user)}}};
    });
    server.SetEndpoint("POST", "Storage/ToBag", Move(GameLogic::StorageType::Bag));
    server.SetEndpoint("POST", "Storage/ToHome", Move(GameLogic::StorageType::Home));
    server.SetEndpoint("POST", "Storage/UpdateFavorite", [](const GameServer::Request& req, GameAccount& account) {
        // Both pairs of lists are parsed before any mark changes, so one bad list leaves all marks
        // alone.
        auto on = ReadLists(req, "FavoriteWeaponDropCounts", "FavoriteArmorDropCounts");
        auto off = ReadLists(req, "UnFavoriteWeaponDropCounts", "UnFavoriteArmorDropCounts");
        if (!on || !off) return BadList();
        SetFavorite(account, "Weapons", on->weapons, true);
        SetFavorite(account, "Armors", on->armors, true);
        // Clearing runs after setting, so a piece named in both lists ends up without the mark.
        SetFavorite(account, "Weapons", off->weapons, false);
        SetFavorite(account, "Armors", off->armors, false);
        return GameServer::Reply{200, "", boost::json::object{{"User", Tables(account)}}};
    });
}

} // namespace game_server
