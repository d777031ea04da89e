/*
 * Keeps the server's record of a dungeon run, from its start to the return home. The IsChallenge
 * mark in the "ChallengeDungeon" row is the state the handlers share: Challenge needs it clear and
 * sets it, Death needs it set and leaves it so, and BackHome needs it set and clears it. The
 * handlers edit the account's tables directly and then build the reply from them, so replies show
 * the values after the change.
 */
#include "game_server/endpoints/dungeon/DungeonEndpoints.h"

#include <algorithm>
#include <boost/json/value.hpp>
#include <charconv>
#include <optional>
#include <string>

#include "foundation/json_and_resources/JsonUtils.h"
#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/ReplyText.h"
#include "server/api/connector/eErrorCode.h"

namespace game_server {

namespace {

std::optional<int64_t> IntField(const GameServer::Request& req, std::string_view name) {
    return AccountJson::IntField(req, name);
}
std::optional<bool> FlagField(const GameServer::Request& req, std::string_view name) {
    return AccountJson::FlagField(req, name);
}

// Gives the table as an object to be edited in place. A missing table, or one of another type, is
// replaced by an empty object, so as_object cannot throw; even a mere read may therefore create
// the table.
boost::json::object& RowOf(GameAccount& account, const std::string& key) {
    boost::json::value& row = account.Tables[key];
    if (!row.is_object()) row = boost::json::object{};
    return row.as_object();
}

// The same for tables that hold a list: the result refers to the account's own array, and anything
// but an array is first replaced by an empty one.
boost::json::array& ListOf(GameAccount& account, const std::string& key) {
    boost::json::value& rows = account.Tables[key];
    if (!rows.is_array()) rows = boost::json::array{};
    return rows.as_array();
}

// Reads a number leniently: a double loses its fraction, so 3.7 becomes 3, and a missing key or a
// value of another type counts as 0.
int64_t IntOf(const boost::json::object& row, std::string_view key) {
    const boost::json::value* v = row.if_contains(key);
    if (!v) return 0;
    if (v->is_int64()) return v->as_int64();
    if (v->is_double()) return static_cast<int64_t>(v->as_double());
    return 0;
}

// An account without a challenge row reads as 0 here, so it has no run in progress.
bool InRun(GameAccount& account) { return IntOf(RowOf(account, "ChallengeDungeon"), "IsChallenge") != 0; }

GameServer::Reply Refused(std::string message) {
    return GameServer::Reply{DungeonEndpoints::STATE_ERROR_CODE, std::move(message), std::nullopt};
}

} // namespace

void DungeonEndpoints::Register(GameServer& server) {
    server.SetEndpoint("GET", "Dungeon", [](const GameServer::Request&, GameAccount& account) {
        // The answer stays an empty list when the master table is missing, does not parse or is
        // not a list.
        boost::json::value dungeons = boost::json::array{};
        if (auto it = account.MasterTables.find("Dungeons"); it != account.MasterTables.end()) {
            auto parsed = App::JsonUtils::Parse(it->second);
            if (parsed && parsed->is_array()) dungeons = std::move(*parsed);
        }
        // "User" carries the account's own progress, while "Dungeon" beside it carries the master
        // rows.
        boost::json::object user{{"Dungeons", ListOf(account, "Dungeons")}};
        return GameServer::Reply{200, "",
                                 boost::json::object{{"User", std::move(user)}, {"Dungeon", std::move(dungeons)}}};
    });

    server.SetEndpoint("POST", "Dungeon/Challenge", [](const GameServer::Request& req, GameAccount& account) {
        auto dungeonId = IntField(req, "DungeonId");
        auto mysetId = IntField(req, "MysetId");
        if (!dungeonId || !mysetId) return Refused("DungeonId and MysetId must be integers");
        // A second start would overwrite the running challenge and its equipment, so the first run
        // has to end through BackHome.
        if (InRun(account)) return Refused("a run is already in progress");
        if (!AccountJson::HasDungeon(account, *dungeonId))
            return GameServer::Reply{static_cast<int32_t>(Api::eErrorCode::DATA_NOT_FOUND), "no such dungeon",
                                     std::nullopt};
        // The run takes the Myset's unit, equipment and skills with it.
        const boost::json::object* myset = nullptr;
        // The loop does not stop at a match, so of several rows with the same MysetId the last one
        // is taken.
        for (const auto& row : ListOf(account, "Mysets"))
            if (row.is_object() && IntOf(row.as_object(), "MysetId") == *mysetId) myset = &row.as_object();
        if (!myset)
            return GameServer::Reply{static_cast<int32_t>(Api::eErrorCode::DATA_NOT_FOUND), "no such Myset",
                                     std::nullopt};
        {
            // The values are copied, so editing the Myset later does not alter the equipment of a
            // run under way. A slot the Myset lacks becomes 0.
            boost::json::object equipment{{"Id", 0}};
            for (const char* key :
                 {"UnitId", "WeaponDropCount", "ArmorDropCount1", "ArmorDropCount2", "ArmorDropCount3",
                  "ArmorDropCount4", "ArmorDropCount5", "ArmorDropCount6", "ArmorDropCount7", "ArmorDropCount8",
                  "ActiveSkillId1", "ActiveSkillId2", "ActiveSkillId3", "ActiveSkillId4", "ActiveSkillId5"})
                equipment[key] = IntOf(*myset, key);
            // The whole row is replaced, so nothing of an earlier run's equipment remains.
            account.Tables["DungeonEquipment"] = std::move(equipment);
        }
        // This row is updated in place instead: the five fields below are set and other fields it
        // holds are kept.
        boost::json::object& challenge = RowOf(account, "ChallengeDungeon");
        challenge["Id"] = 0;
        challenge["DungeonId"] = *dungeonId;
        challenge["Floor"] = 1;
        challenge["MysetId"] = *mysetId;
        // Written as the number 1, because IntOf would read a boolean as 0 and InRun would then
        // see no run.
        challenge["IsChallenge"] = 1;
        // The reply is put together after the writes above, so it carries the new challenge and
        // equipment rows.
        ReplyText data(account);
        data.Open("User")
            .List("Weapons")
            .List("Armors")
            .List("Dungeons")
            .Row("DungeonEquipment")
            .Row("ChallengeDungeon")
            .Row("Wallet")
            .Row("EquipmentDropCount")
            .Close()
            .TableIfHeld("Badge")
            .TableIfHeld("Notice");
        return GameServer::Reply{200, "", std::nullopt, data.Take()};
    });

    server.SetEndpoint("POST", "Dungeon/BackHome", [](const GameServer::Request& req, GameAccount& account) {
        auto lastFloor = IntField(req, "LastFloor");
        auto isDeath = FlagField(req, "IsDeath");
        auto useTicket = FlagField(req, "UseTicket");
        if (!lastFloor || *lastFloor < 0 || !isDeath || !useTicket)
            return Refused("LastFloor, IsDeath and UseTicket are malformed");
        if (!InRun(account)) return Refused("no run is in progress");
        boost::json::object& challenge = RowOf(account, "ChallengeDungeon");
        // Tested before the first write, so a refused return leaves the run open and the client
        // can send it again.
        if (*lastFloor > AccountJson::MAX_FLOOR) return Refused("LastFloor is past any floor a run reaches");
        // The dungeon comes from the challenge row, not from the request, so progress goes to the
        // dungeon the run was started in.
        const int64_t dungeonId = IntOf(challenge, "DungeonId");
        challenge["Floor"] = *lastFloor;
        challenge["IsChallenge"] = 0;
        // A death without a ticket forfeits the run's coins.
        if (!*isDeath || *useTicket) {
            boost::json::object& wallet = RowOf(account, "Wallet");
            // With 500 coins held and LastFloor 12, the wallet becomes 500 + 12 * 10 = 620. A
            // fraction in the old balance is dropped by IntOf.
            wallet["Coin"] = static_cast<double>(IntOf(wallet, "Coin") + *lastFloor * COINS_PER_FLOOR);
        }
        bool found = false;
        for (auto& row : ListOf(account, "Dungeons")) {
            if (!row.is_object() || IntOf(row.as_object(), "DungeonId") != dungeonId) continue;
            auto& progress = row.as_object();
            progress["LastFloor"] = *lastFloor;
            // LastFloor follows the latest run, while MaxFloor only rises: with a MaxFloor of 30,
            // a return from floor 12 gives LastFloor 12 and MaxFloor 30.
            progress["MaxFloor"] = std::max(IntOf(progress, "MaxFloor"), *lastFloor);
            found = true;
        }
        // The first return from a dungeon has no progress row to update, so one is added with both
        // floors equal.
        if (!found) {
            auto& list = ListOf(account, "Dungeons");
            // The size is read before the row is added, so a list of two rows gives the new one Id
            // 3.
            list.push_back(boost::json::object{{"Id", static_cast<int64_t>(list.size()) + 1},
                                               {"DungeonId", dungeonId},
                                               {"UnitId", 0},
                                               {"LastFloor", *lastFloor},
                                               {"MaxFloor", *lastFloor}});
        }
        ReplyText data(account);
        data.Open("User")
            .Row("ChallengeDungeon")
            .List("Items")
            .List("Weapons")
            .List("Armors")
            .List("Mysets")
            .Row("Wallet")
            .Row("EquipmentDropCount")
            .Close();
        return GameServer::Reply{200, "", std::nullopt, data.Take()};
    });

    // Reports a death without ending the run: the challenge row is not changed, so the client can
    // go on after a revival or send BackHome.
    server.SetEndpoint("POST", "Dungeon/Death", [](const GameServer::Request& req, GameAccount& account) {
        auto useItem = FlagField(req, "UseItem");
        if (!useItem) return Refused("UseItem must be 1 or 0");
        if (!InRun(account)) return Refused("no run is in progress");
        if (*useItem) {
            // The first held item with an amount left stands for the revival item.
            bool used = false;
            for (auto& row : ListOf(account, "Items")) {
                if (!row.is_object()) continue;
                auto& item = row.as_object();
                // Used-up items stay in the list with an Amount of 0, so they have to be passed
                // over.
                if (IntOf(item, "Amount") <= 0) continue;
                item["Amount"] = IntOf(item, "Amount") - 1;
                used = true;
                // Stopping here makes one revival cost one item, however many kinds are held.
                break;
            }
            if (!used) return Refused("no revival item is held");
        }
        // The items are sent back in either case; when UseItem is 0 they are unchanged.
        boost::json::object user{{"Items", ListOf(account, "Items")}};
        return GameServer::Reply{200, "", boost::json::object{{"User", std::move(user)}}};
    });
}

} // namespace game_server
