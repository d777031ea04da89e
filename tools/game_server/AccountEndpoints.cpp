/*
 * Installs two handlers on the game server: one gathers the account's tables into the user reply,
 * the other renames the player. Both work directly on the account the server passes in, so a name
 * written to the Profile table appears in the next user reply.
 */
#include "game_server/AccountEndpoints.h"

#include "app/storage/CryptoUtil.h"
#include "game_server/GameServer.h"

namespace game_server {

void AccountEndpoints::Register(GameServer& server) {
    server.SetEndpoint("GET", "User", [](const GameServer::Request&, GameAccount& account) {
        boost::json::object user;
        user["UserId"] = account.UserId;
        user["Uuid"] = account.Uuid;
        // The uuid comes before the salt, the same order the server uses to check the User-hash
        // header.
        user["UidHash"] = CryptoUtil::Md5Sum(account.Uuid + account.Salt);
        boost::json::object data;
        // Badge and Notice sit beside "User" in the reply; the other tables go inside it.
        for (const auto& [key, value] : account.Tables) {
            if (key == "Badge" || key == "Notice")
                data[key] = value;
            else
                user[key] = value;
        }
        data["User"] = std::move(user);
        return GameServer::Reply{200, "", std::move(data)};
    });

    server.SetEndpoint("POST", "Profile/ChangeName", [](const GameServer::Request& req, GameAccount& account) {
        const std::string* name = req.Field("PlayerName");
        if (!name) return GameServer::Reply{106002, "PlayerName is missing", std::nullopt};
        boost::json::value& profile = account.Tables["Profile"];
        // as_object below needs an object, so a missing or malformed profile is first replaced by
        // a minimal row.
        if (!profile.is_object()) profile = boost::json::object{{"Id", 0}, {"UserId", account.NumericUserId()}};
        profile.as_object()["Name"] = *name;
        boost::json::object user{{"Profile", profile}};
        return GameServer::Reply{200, "", boost::json::object{{"User", std::move(user)}}};
    });
}

} // namespace game_server
