#include "game_server/endpoints/account/AccountEndpoints.h"

#include <algorithm>
#include <ctime>

#include "app/config/ConfigApp.h"
#include "app/storage/CryptoUtil.h"
#include "game_server/GameServer.h"

namespace game_server {

namespace {

// The current UTC time in the strftime form given.
std::string UtcNow(const char* form) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, form, &tm));
}

} // namespace

void AccountEndpoints::Register(GameServer& server) {
    server.SetEndpoint("GET", "User", [](const GameServer::Request&, GameAccount& account) {
        boost::json::object user;
        user["UserId"] = account.UserId;
        user["Uuid"] = account.Uuid;
        user["UidHash"] = CryptoUtil::Md5Sum(account.Uuid + account.Salt);
        boost::json::object data;
        for (const auto& [key, value] : account.Tables) {
            if (key == "Badge" || key == "Notice")
                data[key] = value;
            else
                user[key] = value;
        }
        data["User"] = std::move(user);
        return GameServer::Reply{200, "", std::move(data)};
    });

    server.SetEndpoint("GET", "Login", [](const GameServer::Request&, GameAccount& account) {
        const std::string today = UtcNow("%F");
        boost::json::array bonus;
        boost::json::value& presents = account.Tables["Presents"];
        if (!presents.is_array()) presents = boost::json::array{};
        if (account.LastLoginDay != today) {
            account.LastLoginDay = today;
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
            bonus.push_back(boost::json::object{});
        }
        boost::json::object user{{"Presents", presents}};
        return GameServer::Reply{200, "",
                                 boost::json::object{{"User", std::move(user)}, {"LoginBonus", std::move(bonus)}}};
    });

    server.SetEndpoint("GET", "Masterdata/AppVersion", [](const GameServer::Request&, GameAccount&) {
        boost::json::object data{{"AppVersion", std::string(App::ConfigApp::AppVersion)},
                                 {"AppStoreUrl", "http://127.0.0.1/app-store"},
                                 {"PlayStoreUrl", "http://127.0.0.1/play-store"}};
        return GameServer::Reply{200, "", std::move(data)};
    });
}

} // namespace game_server
