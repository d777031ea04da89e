/*
 * Lets a player move an account to another device with a short password kept in the account
 * itself. The GET handler stores a new password and shows it once in its reply, so asking again
 * makes the earlier one useless. Check and Run share the same comparison, but Check changes
 * nothing and may be repeated, while Run clears the password before it rebinds the account.
 */
#include "game_server/endpoints/account/TakeOverEndpoints.h"

#include <random>
#include <string>

#include "app/storage/CryptoUtil.h"
#include "game_server/GameServer.h"
#include "server/api/connector/eErrorCode.h"

namespace game_server {

namespace {

std::string NewPassword() {
    // Leaves out l, o, 0 and 1, which are easily misread when typed by hand.
    static constexpr char kAlphabet[] = "abcdefghijkmnpqrstuvwxyz23456789";
    std::random_device device;
    // The array holds 32 characters and a terminator, so sizeof is 33 and the last index to pick
    // is 31.
    std::uniform_int_distribution<size_t> pick(0, sizeof(kAlphabet) - 2);
    std::string out;
    for (int i = 0; i < 10; ++i) out += kAlphabet[pick(device)];
    return out;
}

bool Matches(const GameServer::Request& req, const GameAccount& account) {
    const std::string* id = req.Field("UserId");
    const std::string* password = req.Field("Password");
    // An empty stored password means that none is waiting, so an empty field must not match it.
    return id && password && !account.TakeOverPassword.empty() && *id == account.UserId &&
           *password == account.TakeOverPassword;
}

GameServer::Reply Mismatch() {
    return GameServer::Reply{static_cast<int32_t>(Api::eErrorCode::TAKE_OVER_NOT_FOUND),
                             "the id and password do not match", std::nullopt};
}

} // namespace

void TakeOverEndpoints::Register(GameServer& server) {
    server.SetEndpoint("GET", "User/TakeOver", [](const GameServer::Request&, GameAccount& account) {
        account.TakeOverPassword = NewPassword();
        boost::json::object lock{{"Id", 1}, {"UserId", account.NumericUserId()}, {"LockDate", ""}};
        boost::json::object user{{"Password", account.TakeOverPassword}, {"TakeOverLock", std::move(lock)}};
        return GameServer::Reply{200, "", boost::json::object{{"User", std::move(user)}}};
    });

    server.SetEndpoint("POST", "User/TakeOver/Check", [](const GameServer::Request& req, GameAccount& account) {
        if (!Matches(req, account)) return Mismatch();
        return GameServer::Reply{200, "", boost::json::object{{"UserId", account.NumericUserId()}}};
    });

    server.SetEndpoint("POST", "User/TakeOver/Run", [](const GameServer::Request& req, GameAccount& account) {
        if (!Matches(req, account)) return Mismatch();
        // A password serves one transfer.
        account.TakeOverPassword.clear();
        const std::string uuid = req.Header("User-uuid");
        // Without the header the account keeps its present Uuid.
        if (!uuid.empty()) account.Uuid = uuid;
        // The hash is taken after the Uuid may have changed, so it belongs to the new device.
        boost::json::object data{{"UserId", account.UserId},
                                 {"Uuid", account.Uuid},
                                 {"UidHash", CryptoUtil::Md5Sum(account.Uuid + account.Salt)}};
        return GameServer::Reply{200, "", std::move(data)};
    });
}

} // namespace game_server
