/*
 * Answers the mission requests from the account's three mission lists: reading them, counting
 * progress and paying out rewards. Tracking raises Progress, and Receive pays for rows that
 * reached their Goal and marks them with IsReceived. Both change the rows in place, then recompute
 * the badge, then copy the lists into the reply, so the reply shows the new state.
 */
#include "game_server/MissionEndpoints.h"

#include <boost/json/array.hpp>
#include <functional>
#include <vector>

#include "game_server/AccountRows.h"
#include "game_server/GameServer.h"
#include "game_server/RewardGrant.h"

namespace game_server {

namespace {

constexpr const char* LISTS[] = {"Missions", "MissionDailies", "MissionSpecials"};

// Passes each row by reference, so the callback edits the account itself. It cannot stop early; a
// callback that wants one match has to ignore the rest. Entries that are not objects are skipped.
void EachMission(GameAccount& account, const std::function<void(boost::json::object&)>& f) {
    for (const char* list : LISTS)
        for (auto& row : AccountRows::List(account, list))
            if (auto* obj = row.if_object()) f(*obj);
}

bool CanReceive(const boost::json::object& mission) {
    return AccountRows::Int(mission, "IsReceived") != 1 && AccountRows::Int(mission, "Progress") >= AccountRows::Int(mission, "Goal");
}

// The mission button's badge follows whether anything is left to receive.
void RefreshBadge(GameAccount& account) {
    bool any = false;
    EachMission(account, [&](boost::json::object& m) { any = any || CanReceive(m); });
    AccountRows::Row(account, "Badge")["IsShowMissionBadge"] = any;
}

boost::json::object Lists(GameAccount& account) {
    boost::json::object user;
    for (const char* list : LISTS) user[list] = AccountRows::List(account, list);
    return user;
}

// Expects a mission that passed CanReceive, as it does not check again and would pay twice.
void Receive(GameAccount& account, boost::json::object& mission) {
    RewardGrant::Reward reward;
    reward.kind = AccountRows::Int(mission, "RewardKind");
    reward.amount = AccountRows::Int(mission, "RewardAmount");
    reward.objectId = AccountRows::Int(mission, "RewardId");
    // For equipment the id comes from the piece, replacing RewardId, and an amount of 0 becomes 1.
    if (RewardGrant::IsEquipment(reward.kind)) {
        if (const auto* piece = mission.if_contains("RewardEquipment"); piece && piece->is_object()) reward.piece = piece->as_object();
        reward.objectId = AccountRows::Int(reward.piece, "EquipmentId");
        reward.amount = std::max<int64_t>(reward.amount, 1);
    }
    // Grant is tried for equipment only. Every other kind, and equipment for which Grant returns
    // false, goes to the presents instead; the mission counts as received either way.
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
        const auto type = AccountRows::IntField(req, "MissionType");
        if (!type) return GameServer::Reply{106002, "MissionType is missing", std::nullopt};
        EachMission(account, [&](boost::json::object& m) {
            if (AccountRows::Int(m, "TrackingType") != *type || AccountRows::Int(m, "IsReceived") == 1) return;
            // Capped at the goal: with Goal 3, Progress goes from 2 to 3 and then stays at 3 on
            // further calls.
            m["Progress"] = std::min(AccountRows::Int(m, "Progress") + 1, AccountRows::Int(m, "Goal"));
        });
        RefreshBadge(account);
        return GameServer::Reply{200, "", boost::json::object{{"User", Lists(account)}}};
    });

    server.SetEndpoint("POST", "Mission/Receive", [](const GameServer::Request& req, GameAccount& account) {
        // These point into the account's mission lists, so no mission row may be added or removed
        // until the last one is received.
        std::vector<boost::json::object*> chosen;
        const std::string* missionId = req.Field("MissionId");
        const std::string* type = req.Field("Type");
        if (missionId) {
            const auto id = AccountRows::IntField(req, "MissionId");
            // A single mission is asked for with MissionId and a Type that is present but empty; a
            // missing Type is refused as well.
            if (!id || !type || !type->empty()) return GameServer::Reply{106002, "MissionId is not a number or Type is not empty", std::nullopt};
            EachMission(account, [&](boost::json::object& m) {
                // The first row with the id wins if the id occurs twice.
                if (chosen.empty() && AccountRows::Int(m, "MissionId") == *id) chosen.push_back(&m);
            });
            if (chosen.empty()) return GameServer::Reply{106001, "no mission " + std::to_string(*id), std::nullopt};
            // All refusals come before the first Receive, so a refused request changes nothing.
            if (!CanReceive(*chosen.front())) return GameServer::Reply{106000, "the mission is not finished or already received", std::nullopt};
        } else {
            const auto list = AccountRows::IntField(req, "Type");
            if (!list || *list < 1 || *list > 4) return GameServer::Reply{106002, "Type is not a mission type", std::nullopt};
            // Type is matched against each row's MissionType across all three lists; it does not
            // pick a list. With nothing to receive the reply is still 200, with the current lists.
            EachMission(account, [&](boost::json::object& m) {
                if (AccountRows::Int(m, "MissionType") == *list && CanReceive(m)) chosen.push_back(&m);
            });
        }
        for (boost::json::object* mission : chosen) Receive(account, *mission);
        RefreshBadge(account);

        // Besides the missions, the reply carries the tables a reward may have changed.
        boost::json::object user = Lists(account);
        user["Weapons"] = AccountRows::List(account, "Weapons");
        user["Armors"] = AccountRows::List(account, "Armors");
        user["EquipmentDropCount"] = AccountRows::Row(account, "EquipmentDropCount");
        user["Presents"] = AccountRows::List(account, "Presents");
        user["StorageLimit"] = RewardGrant::StorageLimit(account);
        return GameServer::Reply{200, "", boost::json::object{{"User", std::move(user)}}};
    });
}

} // namespace game_server
