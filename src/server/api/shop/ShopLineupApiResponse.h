#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/reply/Response.h"
#include "server/api/shop/ShopLineupResponseData.h"

namespace Api {

// The reply of "Shop/ItemLineup": the item-shop lineups; no user table changes.
class ShopLineupApiResponse final : public Response {
public:
    std::optional<ShopLineupResponseData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(ShopLineupApiResponse, (Api::Response), (Data), (), ())
};

} // namespace Api
