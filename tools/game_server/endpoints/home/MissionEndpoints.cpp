/*
 * Lists the account's missions, counts up their progress and pays out their rewards. The handlers
 * work on the rows in place through EachMission, and CanReceive is the one test both for paying a
 * mission and for showing the badge. A change to progress or to received marks is followed by
 * RefreshBadge, and only then are the lists copied into the reply. Received missions stay in their
 * lists, marked, and are not paid again.
 */
#include "game_server/endpoints/home/MissionEndpoints.h"

#include <algorithm>
#include <boost/json/array.hpp>
#include <functional>
#include <vector>

#include "game_server/GameServer.h"
#include "game_server/accounts/AccountJson.h"
#include "game_server/accounts/RewardGrant.h"

namespace game_server {

namespace {

// The order matters when a mission is looked up by id: the first match across the lists is the one
// taken.
constexpr const char* LISTS[] = {"Missions", "MissionDailies", "MissionSpecials"};

void EachMission(GameAccount& account, const std::function<void(boost::json::object&)>& f) {
    for (const char* list : LISTS)
        for (auto& row : AccountJson::ListOf(account, list))
            if (auto* obj = row.if_object()) f(*obj);
}

bool CanReceive(const boost::json::object& mission) {
    return AccountJson::IntOf(mission, "IsReceived") != 1 &&
           AccountJson::IntOf(mission, "Progress") >= AccountJson::IntOf(mission, "Goal");
}

// The mission button's badge follows whether anything is left to receive.
void RefreshBadge(GameAccount& account) {
    bool any = false;
    // The flag is worked out from all rows each time, so the badge also goes off once the last
    // reward is taken.
    EachMission(account, [&](boost::json::object& m) { any = any || CanReceive(m); });
    AccountJson::RowOf(account, "Badge")["IsShowMissionBadge"] = any;
}

boost::json::object Lists(GameAccount& account) {
    boost::json::object user;
    // The lists are copied, so a handler has to finish its changes before calling this.
    for (const char* list : LISTS) user[list] = AccountJson::ListOf(account, list);
    return user;
}

void Receive(GameAccount& account, boost::json::object& mission) {
    RewardGrant::Reward reward;
    reward.kind = AccountJson::IntOf(mission, "RewardKind");
    reward.amount = AccountJson::IntOf(mission, "RewardAmount");
    reward.objectId = AccountJson::IntOf(mission, "RewardId");
    // For equipment the id comes from the row's "RewardEquipment", replacing "RewardId", and an
    // amount below 1 is raised to 1.
    if (RewardGrant::IsEquipment(reward.kind)) {
        if (const auto* piece = mission.if_contains("RewardEquipment"); piece && piece->is_object())
            reward.piece = piece->as_object();
        reward.objectId = AccountJson::IntOf(reward.piece, "EquipmentId");
        reward.amount = std::max<int64_t>(reward.amount, 1);
    }
    // Other kinds skip Grant and go straight to the present box; equipment ends up there only when
    // Grant returns false.
    if (!RewardGrant::IsEquipment(reward.kind) || !RewardGrant::Grant(account, reward))
        RewardGrant::AddPresent(account, reward, MissionEndpoints::REWARD_COMMENT);
    mission["IsReceived"] = 1;
}

} // namespace

void MissionEndpoints::Register(GameServer& server) {
    server.SetEndpoint("GET", "Mission", [](const GameServer::Request&, GameAccount& account) {
        return GameServer::Reply{200, "", boost::json::object{{"User", Lists(account)}}};
    });

    server.SetEndpoint("GET", "Mission/Tracking", [](const GameServer::Request& req, GameAccount& account) {
        const auto type = AccountJson::IntField(req, "MissionType");
        if (!type) return GameServer::Reply{106002, "MissionType is missing", std::nullopt};
        EachMission(account, [&](boost::json::object& m) {
            if (AccountJson::IntOf(m, "TrackingType") != *type || AccountJson::IntOf(m, "IsReceived") == 1) return;
            // Progress stops at the goal: with a goal of 3, a row at 2 goes to 3 and stays at 3 on
            // the next call.
            m["Progress"] = std::min(AccountJson::IntOf(m, "Progress") + 1, AccountJson::IntOf(m, "Goal"));
        });
        RefreshBadge(account);
        return GameServer::Reply{200, "", boost::json::object{{"User", Lists(account)}}};
    });

    server.SetEndpoint("POST", "Mission/Receive", [](const GameServer::Request& req, GameAccount& account) {
        std::vector<boost::json::object*> chosen;
        const std::string* missionId = req.Field("MissionId");
        const std::string* type = req.Field("Type");
        if (missionId) {
            const auto id = AccountJson::IntField(req, "MissionId");
            // A request for a single mission must still send "Type", as an empty text.
            if (!id || !type || !type->empty())
                return GameServer::Reply{106002, "MissionId is not a number or Type is not empty", std::nullopt};
            EachMission(account, [&](boost::json::object& m) {
                if (chosen.empty() && AccountJson::IntOf(m, "MissionId") == *id) chosen.push_back(&m);
            });
            if (chosen.empty()) return GameServer::Reply{106001, "no mission " + std::to_string(*id), std::nullopt};
            if (!CanReceive(*chosen.front()))
                return GameServer::Reply{106000, "the mission is not finished or already received", std::nullopt};
        } else {
            const auto list = AccountJson::IntField(req, "Type");
            if (!list || *list < 1 || *list > 4)
                return GameServer::Reply{106002, "Type is not a mission type", std::nullopt};
            // The row's own "MissionType" is compared, not the list it sits in, so type 4 works
            // without a list of its own. When nothing can be received the request still succeeds
            // and pays nothing.
            EachMission(account, [&](boost::json::object& m) {
                if (AccountJson::IntOf(m, "MissionType") == *list && CanReceive(m)) chosen.push_back(&m);
            });
        }
        // The pointers lead into the account's mission arrays, so nothing run in this loop may add
        // or remove mission rows.
        for (boost::json::object* mission : chosen) Receive(account, *mission);
        RefreshBadge(account);

        boost::json::object user = Lists(account);
        user["Weapons"] = AccountJson::ListOf(account, "Weapons");
        user["Armors"] = AccountJson::ListOf(account, "Armors");
        user["EquipmentDropCount"] = AccountJson::RowOf(account, "EquipmentDropCount");
        user["Presents"] = AccountJson::ListOf(account, "Presents");
        user["StorageLimit"] = RewardGrant::StorageLimit(account);
        return GameServer::Reply{200, "", boost::json::object{{"User", std::move(user)}}};
    });
}

} // namespace game_server
