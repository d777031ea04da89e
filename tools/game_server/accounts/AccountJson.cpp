/*
 * Turns loosely typed input, that is request text, account tables and master table text, into
 * checked values for the handlers. Request fields that do not fit give nullopt, so a handler can
 * refuse them, while unfit JSON members read as 0 and unfit master tables as empty. RowOf and
 * ListOf return references into the account, so writes through them change it.
 */
#include "game_server/accounts/AccountJson.h"

#include <boost/json/value.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "foundation/json_and_resources/JsonUtils.h"

namespace game_server {

std::optional<int64_t> AccountJson::IntField(const GameServer::Request& req, std::string_view name) {
    const std::string* text = req.Field(name);
    if (!text || text->empty()) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // Parsing stops at the first character that is not a digit, so "12a" ends early and is
    // refused, as are "+5" and " 5". "-5" is accepted.
    if (ec != std::errc{} || end != text->data() + text->size()) return std::nullopt;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

std::optional<bool> AccountJson::FlagField(const GameServer::Request& req, std::string_view name) {
    const std::string* text = req.Field(name);
    if (!text || (*text != "0" && *text != "1")) return std::nullopt;
    return *text == "1";
}

boost::json::object& AccountJson::RowOf(GameAccount& account, const std::string& key) {
    boost::json::value& row = account.Tables[key];
    // A value of another type is discarded here, not converted.
    if (!row.is_object()) row = boost::json::object{};
    return row.as_object();
}

boost::json::array& AccountJson::ListOf(GameAccount& account, const std::string& key) {
    boost::json::value& rows = account.Tables[key];
    if (!rows.is_array()) rows = boost::json::array{};
    return rows.as_array();
}

int64_t AccountJson::IntOf(const boost::json::object& row, std::string_view key) {
    const boost::json::value* v = row.if_contains(key);
    if (!v) return 0;
    if (v->is_int64()) return v->as_int64();
    // Unsigned values above the signed maximum are clamped to it, so they do not turn negative.
    if (v->is_uint64()) return static_cast<int64_t>(std::min<uint64_t>(v->as_uint64(), INT64_MAX));
    if (v->is_double()) return static_cast<int64_t>(v->as_double());
    return 0;
}

double AccountJson::NumberOf(const boost::json::object& row, std::string_view key) {
    const boost::json::value* v = row.if_contains(key);
    if (!v) return 0;
    if (v->is_double()) return v->as_double();
    if (v->is_int64()) return static_cast<double>(v->as_int64());
    if (v->is_uint64()) return static_cast<double>(v->as_uint64());
    return 0;
}

boost::json::object* AccountJson::FindRow(boost::json::array& rows, std::string_view key, int64_t value) {
    // The pointer refers into the array and is lost once rows are added or removed.
    for (auto& row : rows)
        if (auto* obj = row.if_object(); obj && IntOf(*obj, key) == value) return obj;
    return nullptr;
}

// Parses the stored text on every call and hands out a separate array, so changes to it do not
// reach the account. Callers in a loop should keep the result.
boost::json::array AccountJson::MasterRows(const GameAccount& account, const std::string& name) {
    auto it = account.MasterTables.find(name);
    if (it == account.MasterTables.end()) return {};
    auto parsed = App::JsonUtils::Parse(it->second);
    if (!parsed || !parsed->is_array()) return {};
    return std::move(parsed->as_array());
}

bool AccountJson::HasDungeon(const GameAccount& account, int64_t dungeonId) {
    for (const auto& row : MasterRows(account, "Dungeons"))
        if (const auto* obj = row.if_object(); obj && IntOf(*obj, "DungeonId") == dungeonId) return true;
    return false;
}

int64_t AccountJson::NextId(const boost::json::array& rows, std::string_view key) {
    // Ids 3 and 7 give 8; rows holding only negative ids still give 1.
    int64_t next = 1;
    for (const auto& row : rows)
        if (const auto* obj = row.if_object()) next = std::max(next, IntOf(*obj, key) + 1);
    return next;
}

} // namespace game_server
