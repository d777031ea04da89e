#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>

#include "server/api/reply/Response.h"

namespace Api {

class ShopStoreItemLineupResponseData;

// The reply of "Shop/StoreItemLineup": the real-money lineups of the store; no user table
// changes. Data is read through ShopStoreItemLineupResponseData.h.
class ShopStoreItemLineupApiResponse final : public Response {
public:
    // The shop tab that shows a lineup.
    enum class TabType : int32_t { Diamond = 1, Pack = 2 };

    std::shared_ptr<ShopStoreItemLineupResponseData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(ShopStoreItemLineupApiResponse, (Api::Response), (Data), (), ())
};

} // namespace Api
