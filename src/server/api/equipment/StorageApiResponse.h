#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of the storage moves and the favourite toggle: both equipment tables whole, after
// the change.
class StorageApiResponse final : public Response {
public:
    struct ResponseData {
        struct StorageResponseData {
            std::optional<GameLogic::UserWeapon::RowList> Weapons;
            std::optional<GameLogic::UserArmor::RowList> Armors;
        };
        std::optional<StorageResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(StorageApiResponse, (Api::Response), (Data), (), ())
};

BOOST_DESCRIBE_STRUCT(StorageApiResponse::ResponseData::StorageResponseData, (), (Weapons, Armors))
BOOST_DESCRIBE_STRUCT(StorageApiResponse::ResponseData, (), (User))

} // namespace Api
