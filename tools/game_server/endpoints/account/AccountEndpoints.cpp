/*
 * Registers the handlers for the account's whole state, the daily login and the app version.
 * "User" is written straight to text through ReplyText, while the other two build JSON values.
 * "Login" is the one that changes the account: it moves LastLoginDay on and adds to the same
 * "Presents" table that "User" sends.
 */
#include "game_server/endpoints/account/AccountEndpoints.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "app/config/ConfigApp.h"
#include "app/storage/CryptoUtil.h"
#include "game_server/GameServer.h"
#include "game_server/accounts/ReplyText.h"

namespace game_server {

namespace {

// The current UTC time in the strftime form given.
std::string UtcNow(const char* form) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    // The length strftime returns bounds the string. A result that doesn't fit the 32 characters
    // makes it return 0, and so gives an empty string.
    return std::string(text, std::strftime(text, sizeof text, form, &tm));
}

} // namespace

void AccountEndpoints::Register(GameServer& server) {
    // The most frequent request, and the whole account: written from the tables' texts.
    server.SetEndpoint("GET", "User", [](const GameServer::Request&, GameAccount& account) {
        ReplyText data(account);
        // Badge and Notice stand beside "User" in the reply, not inside it, so they have to be
        // written before Open; the loop below leaves them out for the same reason. A key the
        // account has no table for is simply absent.
        data.TableIfHeld("Badge").TableIfHeld("Notice").Open("User");
        data.Member("UserId", boost::json::string(account.UserId))
            .Member("Uuid", boost::json::string(account.Uuid))
            .Member("UidHash", boost::json::string(CryptoUtil::Md5Sum(account.Uuid + account.Salt)));
        // Each other table becomes a member of "User" under its own key, so a newly seeded table
        // is sent without a change here.
        std::as_const(account.Tables).ForEach([&](const std::string& key, const boost::json::value&) {
            if (key != "Badge" && key != "Notice") data.TableIfHeld(key);
        });
        // Ends "User"; the brace of the data object itself is added by Take.
        data.Close();
        return GameServer::Reply{200, "", std::nullopt, data.Take()};
    });

    server.SetEndpoint("GET", "Login", [](const GameServer::Request&, GameAccount& account) {
        const std::string today = UtcNow("%F");
        boost::json::array bonus;
        // A reference into the account, so the push below is kept for later requests. A missing
        // table, or one that is no array, becomes an empty list first, because as_array needs an
        // array.
        boost::json::value& presents = account.Tables["Presents"];
        if (!presents.is_array()) presents = boost::json::array{};
        // Compares UTC days, so the bonus comes round at midnight UTC. LastLoginDay starts out
        // empty, which makes the first login of a new account earn one; a second login on the same
        // day skips the block.
        if (account.LastLoginDay != today) {
            account.LastLoginDay = today;
            // One above the highest integer Id in the box: rows with 3 and 7 give 8, an empty box
            // gives 1. Rows without an integer Id are ignored.
            int64_t nextId = 1;
            for (const auto& row : presents.as_array())
                if (const auto* obj = row.if_object())
                    if (const auto* id = obj->if_contains("Id"); id && id->is_int64())
                        nextId = std::max(nextId, id->as_int64() + 1);
            // The day's bonus: 100 coins (kind 1) in the present box.
            const std::string now = UtcNow("%F %T");
            presents.as_array().push_back(boost::json::object{{"Id", nextId},
                                                              {"UserId", account.NumericUserId()},
                                                              {"Comment", "Login bonus"},
                                                              {"Kind", 1},
                                                              {"PresentObjectId", 0},
                                                              {"Amount", 100},
                                                              {"EquipmentId", 0},
                                                              {"Rarity", 0},
                                                              {"Attribute", 0},
                                                              {"IsReceived", false},
                                                              {"ReceivedAt", ""},
                                                              {"CreatedAt", now},
                                                              {"UpdatedAt", now}});
            // The list holds one empty entry when this login earned the bonus and none when it
            // didn't; the coins themselves are in the present.
            bonus.push_back(boost::json::object{});
        }
        // The presents are copied into the reply, the new one included, and the account keeps its
        // own list.
        boost::json::object user{{"Presents", presents}};
        return GameServer::Reply{200, "",
                                 boost::json::object{{"User", std::move(user)}, {"LoginBonus", std::move(bonus)}}};
    });

    server.SetEndpoint("GET", "Masterdata/AppVersion", [](const GameServer::Request&, GameAccount&) {
        // The version comes from the app's own constant, so the two can't differ when both are
        // built from the same source.
        boost::json::object data{{"AppVersion", std::string(App::ConfigApp::AppVersion)},
                                 {"AppStoreUrl", "http://127.0.0.1/app-store"},
                                 {"PlayStoreUrl", "http://127.0.0.1/play-store"}};
        return GameServer::Reply{200, "", std::move(data)};
    });
}

} // namespace game_server
