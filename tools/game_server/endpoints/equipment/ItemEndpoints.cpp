/*
 * Spends a counted item: the handler parses both fields strictly, lowers the amount in the item's
 * row in place and returns the whole table, while a missing row and too small a holding end in the
 * same refusal.
 */
#include "game_server/endpoints/equipment/ItemEndpoints.h"

#include <boost/json/array.hpp>
#include <charconv>
#include <string_view>

#include "game_server/GameServer.h"

namespace game_server {

namespace {

std::optional<int64_t> NumberField(const GameServer::Request& req, std::string_view key) {
    const std::string* text = req.Field(key);
    if (!text || text->empty()) return std::nullopt;
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // from_chars stops at the first character it cannot use, so the end pointer is checked as
    // well; otherwise "12a" would pass as 12.
    if (ec != std::errc{} || ptr != text->data() + text->size()) return std::nullopt;
    return value;
}

} // namespace

void ItemEndpoints::Register(GameServer& server) {
    server.SetEndpoint("POST", "Item/Use", [](const GameServer::Request& req, GameAccount& account) {
        const auto itemId = NumberField(req, "ItemId");
        const auto amount = NumberField(req, "Amount");
        // A negative amount would add to the holding, since 5 - (-3) is 8.
        if (!itemId || !amount || *amount <= 0)
            return GameServer::Reply{106002, "ItemId or Amount is missing", std::nullopt};
        boost::json::value& items = account.Tables["Items"];
        if (!items.is_array()) items = boost::json::array{};
        for (auto& row : items.as_array()) {
            auto* obj = row.if_object();
            const auto* id = obj ? obj->if_contains("ItemId") : nullptr;
            if (!id || !id->is_int64() || id->as_int64() != *itemId) continue;
            const auto* held = obj->if_contains("Amount");
            const int64_t have = held && held->is_int64() ? held->as_int64() : 0;
            // Leaves the loop for the shared refusal below. Spending exactly what is held passes,
            // so using 5 of 5 keeps the row with amount 0.
            if (have < *amount) break;
            (*obj)["Amount"] = have - *amount;
            return GameServer::Reply{200, "", boost::json::object{{"User", boost::json::object{{"Items", items}}}}};
        }
        return GameServer::Reply{106002, "not enough of the item", std::nullopt};
    });
}

} // namespace game_server
