#pragma once
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game_server/accounts/AccountTables.h"
#include "game_server/accounts/CommerceState.h"

namespace game_server {

// The one account the local server holds: its identity and its user tables, each under the
// reply key it travels by ("Profile", "Weapons", ...): an array for a list key, an object for
// a single-row key.
struct GameAccount {
    std::string UserId = "1000001";
    std::string Uuid; // learnt from the first request that carries one
    std::string Salt; // the request salt shared with the client
    AccountTables Tables;
    // The master tables of the sample data, by table name ("Units", ...), as compact JSON texts
    // (checked at seeding).
    std::map<std::string, std::string> MasterTables;
    // The UTC day ("YYYY-MM-DD") of the last "Login"; a new day grants the login bonus.
    std::string LastLoginDay;
    // The transfer password issued by "User/TakeOver"; empty until one is issued.
    std::string TakeOverPassword;
    // The reward drawn by "Dungeon/AdRewardLot" that "Dungeon/AdRewardReceive" grants; none
    // between a receive and the next draw.
    std::optional<boost::json::object> PendingAdReward;
    // Ad rewards granted on the UTC day AdRewardDay, and the draws so far (which pick the kind).
    int AdRewardsToday = 0;
    std::string AdRewardDay;
    int64_t AdRewardDraws = 0;
    // The shop, the gacha and the store, seeded from the "commerce/" folder of the data.
    CommerceState Commerce;
    // The kills of every "Dungeon/Sync" record taken, summed.
    int64_t SyncedKills = 0;
    // Set by "Debug/SetFakeTime": the "ServerTime" of every reply; the real time when empty.
    std::string FakeTime;

    // Reads the master tables (*.json directly in the folder) and the account's tables
    // ("user/<key>.json"); files that cannot be read or do not parse are logged, skipped and
    // returned.
    std::vector<std::filesystem::path> Seed(const std::filesystem::path& dataDir);
    // The numeric user id (0 when it is not a number).
    int64_t NumericUserId() const;
};

} // namespace game_server
