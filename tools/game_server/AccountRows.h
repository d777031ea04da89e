#pragma once
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game_server/GameServer.h"

namespace game_server {

// Reading and writing the account's tables as the JSON the replies carry.
class AccountRows {
public:
    // The list table under the key, made an empty list when it is absent or not a list.
    static boost::json::array& List(GameAccount& account, const std::string& key);
    // The single-row table under the key, made an empty object when absent or not an object.
    static boost::json::object& Row(GameAccount& account, const std::string& key);
    // An integer member of a row (a whole double counts); `otherwise` when absent or not a number.
    static int64_t Int(const boost::json::object& row, std::string_view key, int64_t otherwise = 0);
    static double Number(const boost::json::object& row, std::string_view key);
    static bool Flag(const boost::json::object& row, std::string_view key);
    // One more than the largest integer under the key in the list's rows (1 for an empty list).
    static int64_t NextId(const boost::json::array& rows, std::string_view key);
    // A form field or query value that is a whole decimal number.
    static std::optional<int64_t> IntField(const GameServer::Request& req, std::string_view name);
    // The current UTC time as "YYYY-MM-DD hh:mm:ss".
    static std::string UtcNow();
    // That form shifted by whole days (negative for the past).
    static std::string UtcDaysFromNow(int days);
};

} // namespace game_server
