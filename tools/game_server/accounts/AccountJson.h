#pragma once
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game_server/GameServer.h"
#include "game_server/accounts/GameAccount.h"

namespace game_server {

// Reading request fields and the account's JSON tables, for the endpoint handlers.
class AccountJson {
public:
    // A decimal field ("-" allowed) within the 32-bit range, the widest any master value takes,
    // so that no product of fields and master values can overflow; nothing when absent, empty,
    // not wholly a number or out of that range.
    static std::optional<int64_t> IntField(const GameServer::Request& req, std::string_view name);
    // "1" or "0"; nothing otherwise.
    static std::optional<bool> FlagField(const GameServer::Request& req, std::string_view name);

    // The account's single-row table of that key, made an object when it is not one.
    static boost::json::object& RowOf(GameAccount& account, const std::string& key);
    // The account's list table of that key, made an array when it is not one.
    static boost::json::array& ListOf(GameAccount& account, const std::string& key);
    // An integer member (a double is truncated); 0 when absent or not a number.
    static int64_t IntOf(const boost::json::object& row, std::string_view key);
    static double NumberOf(const boost::json::object& row, std::string_view key);
    // The first object row of the list whose member has that integer value, or null.
    static boost::json::object* FindRow(boost::json::array& rows, std::string_view key, int64_t value);
    // A dungeon's loops repeat without end ("Hierarchy" of "Dungeons" is the floors of one
    // loop), so a floor has no upper bound but this one, far past any run, which keeps the
    // rewards counted per floor clear of overflow.
    static constexpr int64_t MAX_FLOOR = 1'000'000;
    // Whether "Dungeons" has the dungeon.
    static bool HasDungeon(const GameAccount& account, int64_t dungeonId);
    // The master table of that name ("UnitSkillTrees") as parsed rows; empty when absent.
    static boost::json::array MasterRows(const GameAccount& account, const std::string& name);
    // One more than the largest integer of that member among the rows (1 for none).
    static int64_t NextId(const boost::json::array& rows, std::string_view key);

    static GameServer::Reply Refused(int32_t code, std::string message) {
        return GameServer::Reply{code, std::move(message), std::nullopt};
    }
    static GameServer::Reply Ok(boost::json::object data) { return GameServer::Reply{200, "", std::move(data)}; }
};

} // namespace game_server
