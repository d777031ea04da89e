#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <optional>

#include "gamedata/master/KindInformation.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Dungeon/AdRewardLot": the reward a watched video would grant. Nothing is
// imported; the ads controller reads AdReward.
class DungeonAdRewardLotApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            struct AdRewardData {
                GameLogic::KindInformation::Kind Kind{};
                // The item, equipment or ticket, for the kinds that name one.
                int32_t ObjectId = 0;
                int32_t Amount = 0;
                // False: no video is offered, and the controller grants its own coins instead.
                bool WatchedAdLimit = false;
            };
            std::optional<AdRewardData> AdReward;
        };
        std::optional<UserData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(DungeonAdRewardLotApiResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(DungeonAdRewardLotApiResponse::ResponseData::UserData::AdRewardData, (),
                      (Kind, ObjectId, Amount, WatchedAdLimit))
BOOST_DESCRIBE_STRUCT(DungeonAdRewardLotApiResponse::ResponseData::UserData, (), (AdReward))
BOOST_DESCRIBE_STRUCT(DungeonAdRewardLotApiResponse::ResponseData, (), (User))

} // namespace Api
