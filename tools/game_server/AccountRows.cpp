/*
 * Lets endpoints treat loosely typed account tables as lists, rows, numbers and flags, with
 * fallbacks in place of exceptions. List and Row hand out references into the account and repair
 * the table on the way, so even a lookup through them can add a table or replace one of the wrong
 * kind.
 */
#include "game_server/AccountRows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

namespace game_server {

boost::json::array& AccountRows::List(GameAccount& account, const std::string& key) {
    boost::json::value& rows = account.Tables[key];
    if (!rows.is_array()) rows = boost::json::array{};
    return rows.as_array();
}

boost::json::object& AccountRows::Row(GameAccount& account, const std::string& key) {
    boost::json::value& row = account.Tables[key];
    if (!row.is_object()) row = boost::json::object{};
    return row.as_object();
}

int64_t AccountRows::Int(const boost::json::object& row, std::string_view key, int64_t otherwise) {
    const boost::json::value* v = row.if_contains(key);
    if (!v) return otherwise;
    if (v->is_int64()) return v->as_int64();
    if (v->is_uint64()) return static_cast<int64_t>(v->as_uint64());
    // 3.0 gives 3, while 3.5 gives `otherwise`.
    if (v->is_double() && std::trunc(v->as_double()) == v->as_double()) return static_cast<int64_t>(v->as_double());
    return otherwise;
}

double AccountRows::Number(const boost::json::object& row, std::string_view key) {
    const boost::json::value* v = row.if_contains(key);
    return v && v->is_number() ? v->to_number<double>() : 0.0;
}

bool AccountRows::Flag(const boost::json::object& row, std::string_view key) {
    const boost::json::value* v = row.if_contains(key);
    if (!v) return false;
    if (v->is_bool()) return v->as_bool();
    // A number counts as true when it is whole and not zero: 1 and 2.0 do, while 0, 0.5 and text
    // do not.
    return Int(row, key) != 0;
}

int64_t AccountRows::NextId(const boost::json::array& rows, std::string_view key) {
    int64_t next = 1;
    // Ids 3 and 7 give 8. A row without the key counts as 0, and entries that are not objects are
    // passed over.
    for (const auto& row : rows)
        if (const auto* obj = row.if_object()) next = std::max(next, Int(*obj, key) + 1);
    return next;
}

std::optional<int64_t> AccountRows::IntField(const GameServer::Request& req, std::string_view name) {
    const std::string* text = req.Field(name);
    if (!text || text->empty()) return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be the number: "-5" is taken, while "12a" and a value beyond 64 bits
    // give nothing.
    if (ec != std::errc{} || end != text->data() + text->size()) return std::nullopt;
    return value;
}

std::string AccountRows::UtcNow() { return UtcDaysFromNow(0); }

std::string AccountRows::UtcDaysFromNow(int days) {
    // The cast comes before the multiplication so that the seconds are not computed in int, which
    // large day counts would overflow.
    std::time_t at = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
    std::tm tm{};
    gmtime_r(&at, &tm);
    char text[32];
    // strftime returns the number of characters written, which becomes the string's length.
    return std::string(text, std::strftime(text, sizeof text, "%F %T", &tm));
}

} // namespace game_server
