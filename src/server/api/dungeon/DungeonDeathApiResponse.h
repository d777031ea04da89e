#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/items/UserItem.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Dungeon/Death": the items after a revival item was used or not.
class DungeonDeathApiResponse final : public Response {
public:
    struct ResponseData {
        struct UserData {
            std::optional<GameLogic::UserItem::RowList> Items;
        };
        std::optional<UserData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(DungeonDeathApiResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(DungeonDeathApiResponse::ResponseData::UserData, (), (Items))
BOOST_DESCRIBE_STRUCT(DungeonDeathApiResponse::ResponseData, (), (User))

} // namespace Api
