/*
 * Holds the item use reply as nested optional records, described by name through Boost.Describe.
 */
#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "gamedata/user/items/UserItem.h"
#include "server/api/reply/Response.h"

namespace Api {

// The reply of "Item/Use": the item table after the use.
class ItemUseApiApiResponse final : public Response {
public:
    struct ResponseData {
        struct ItemUseApiApiResponseData {
            // Without a value when the reply gives no item list, which differs from an empty list.
            std::optional<GameLogic::UserItem::RowList> Items;
        };
        std::optional<ItemUseApiApiResponseData> User;
    };

    std::optional<ResponseData> Data;

    void Import() override;

    BOOST_DESCRIBE_CLASS(ItemUseApiApiResponse, (Api::Response), (Data), (), ())
};

// The nested record is described as well as the outer one, since each description covers just its
// own members.
BOOST_DESCRIBE_STRUCT(ItemUseApiApiResponse::ResponseData::ItemUseApiApiResponseData, (), (Items))
BOOST_DESCRIBE_STRUCT(ItemUseApiApiResponse::ResponseData, (), (User))

} // namespace Api
