/*
 * Splits a video reward into a draw and a receipt, linked by the single pending reward held in the
 * account. The draw resets the daily count when the UTC day has changed, then stores what it
 * offers; the receipt takes the stored reward, counts it and pays it out. Because the amount is
 * kept on the server, the receipt request carries no amount.
 */
#include "game_server/endpoints/dungeon/DungeonAdRewardEndpoints.h"

#include <ctime>

#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"

namespace game_server {

namespace {

using J = AccountJson;

constexpr int64_t KIND_COIN = 1;
constexpr int64_t KIND_DIAMONDS = 2;

// The current UTC date, such as "2024-01-31"; its 10 characters fit the buffer, and the daily
// count starts over when this text changes.
std::string UtcDay() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[16];
    return std::string(text, std::strftime(text, sizeof text, "%F", &tm));
}

bool InRun(GameAccount& account) { return J::IntOf(J::RowOf(account, "ChallengeDungeon"), "IsChallenge") != 0; }

GameServer::Reply Refused(std::string message) {
    return J::Refused(DungeonAdRewardEndpoints::REFUSED_CODE, std::move(message));
}

} // namespace

void DungeonAdRewardEndpoints::Register(GameServer& server) {
    server.SetEndpoint("POST", "Dungeon/AdRewardLot", [](const GameServer::Request& req, GameAccount& account) {
        auto floor = J::IntField(req, "Floor");
        if (!floor || *floor < 0) return Refused("Floor must be a floor number");
        if (!InRun(account)) return Refused("no run is in progress");
        if (*floor > J::MAX_FLOOR) return Refused("Floor is past any floor a run reaches");
        // The day is tested only at a draw, so a reward drawn before midnight and received after
        // it still counts towards the old day.
        if (account.AdRewardDay != UtcDay()) {
            account.AdRewardDay = UtcDay();
            account.AdRewardsToday = 0;
        }
        boost::json::object reward{{"Kind", 0}, {"ObjectId", 0}, {"Amount", 0}, {"WatchedAdLimit", false}};
        // A new draw drops a reward not yet received, even when the limit leaves nothing to offer,
        // so at most one is pending.
        account.PendingAdReward.reset();
        if (account.AdRewardsToday < DAILY_LIMIT) {
            // AdRewardDraws is not reset with the day, so the cycle runs on across days: draws 1
            // and 2 give coins, draw 3 diamonds. It counts draws, received or not.
            const bool diamonds = ++account.AdRewardDraws % 3 == 0;
            reward["Kind"] = diamonds ? KIND_DIAMONDS : KIND_COIN;
            // Floor 12 gives 12 * 20 = 240 coins; floor 0 is paid as floor 1, so 20.
            reward["Amount"] = diamonds ? DIAMONDS : COINS_PER_FLOOR * std::max<int64_t>(1, *floor);
            reward["WatchedAdLimit"] = true;
            // The account keeps its own copy, as the reward is moved into the reply below.
            account.PendingAdReward = reward;
        }
        return J::Ok(boost::json::object{{"User", boost::json::object{{"AdReward", std::move(reward)}}}});
    });

    server.SetEndpoint("POST", "Dungeon/AdRewardReceive", [](const GameServer::Request& req, GameAccount& account) {
        const std::string* hoge = req.Field("Hoge");
        if (!hoge || *hoge != "HogeHoge" || req.fields.size() != 1)
            return Refused("the request carries one field, Hoge");
        if (!InRun(account)) return Refused("no run is in progress");
        if (!account.PendingAdReward) return Refused("no reward was drawn");
        // The reward is copied out and the pending one cleared before anything is paid, so a
        // repeated request finds nothing to receive.
        const boost::json::object reward = *account.PendingAdReward;
        account.PendingAdReward.reset();
        // Only a receipt uses up the daily limit; a draw left unreceived does not.
        ++account.AdRewardsToday;
        const int64_t kind = J::IntOf(reward, "Kind");
        const int64_t amount = J::IntOf(reward, "Amount");
        boost::json::object& wallet = J::RowOf(account, "Wallet");
        boost::json::array& presents = J::ListOf(account, "Presents");
        if (kind == KIND_COIN) {
            wallet["Coin"] = J::NumberOf(wallet, "Coin") + static_cast<double>(amount);
        } else if (kind == KIND_DIAMONDS) {
            wallet["FreeDiamond"] = J::NumberOf(wallet, "FreeDiamond") + static_cast<double>(amount);
        } else {
            presents.push_back(boost::json::object{{"Id", J::NextId(presents, "Id")},
                                                   {"UserId", account.NumericUserId()},
                                                   {"Comment", "Video reward"},
                                                   {"Kind", kind},
                                                   {"PresentObjectId", J::IntOf(reward, "ObjectId")},
                                                   {"Amount", amount},
                                                   {"IsReceived", false}});
        }
        boost::json::object user{{"Wallet", wallet}, {"Presents", presents}};
        return J::Ok(boost::json::object{{"User", std::move(user)}});
    });
}

} // namespace game_server
