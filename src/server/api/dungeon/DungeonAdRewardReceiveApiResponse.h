/*
 * Models the reply to the reward claim as nested structs, described for reflection.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/UserPresent.h"
#include "gamedata/user/items/UserWallet.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Dungeon/AdRewardReceive": the wallet and the present box after the reward.
class DungeonAdRewardReceiveApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            GameLogic::UserWallet::RowPtr Wallet;
            // The optional keeps a missing list apart from an empty one, while the wallet is a
            // plain row pointer.
            std::optional<GameLogic::UserPresent::RowList> Presents;
        };
        std::optional<UserData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(DungeonAdRewardReceiveApiResponse, (Api::Response), (Data), (), ())
};

// These stand in the namespace of the type, where Boost.Describe looks descriptions up.
BOOST_DESCRIBE_STRUCT(DungeonAdRewardReceiveApiResponse::ResponseData::UserData, (), (Wallet, Presents))
BOOST_DESCRIBE_STRUCT(DungeonAdRewardReceiveApiResponse::ResponseData, (), (User))

} // namespace Api
