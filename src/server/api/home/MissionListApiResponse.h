/*
 * Models a reply that carries mission lists, with nested structs for its Data and User levels.
 * Import reads them from the outside in and stops when either level is absent.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/UserMissionDailies.h"
#include "gamedata/user/UserMissionSpecials.h"
#include "gamedata/user/UserMissions.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Mission" and "Mission/Tracking": the normal, daily and special missions.
class MissionListApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserResponseData {
            // The optional can tell a list that was absent from one that was sent empty.
            std::optional<GameLogic::UserMissions::RowList> Missions;
            std::optional<GameLogic::UserMissionDailies::RowList> MissionDailies;
            std::optional<GameLogic::UserMissionSpecials::RowList> MissionSpecials;
        };
        std::optional<UserResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(MissionListApiResponse, (Api::Response), (Data), (), ())
};

// The nested structs are described out here because BOOST_DESCRIBE_STRUCT belongs at namespace
// scope, unlike the class macro, which sits inside its class.
BOOST_DESCRIBE_STRUCT(MissionListApiResponse::ResponseData::UserResponseData, (),
                      (Missions, MissionDailies, MissionSpecials))
BOOST_DESCRIBE_STRUCT(MissionListApiResponse::ResponseData, (), (User))

} // namespace Api
