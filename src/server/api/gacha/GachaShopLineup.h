#pragma once
#include <boost/describe/class.hpp>
#include <optional>

#include "server/api/reply/Response.h"
#include "server/api/gacha/GachaShopLineupData.h"

namespace Api::Gacha {

// The reply of "Gacha/ShopLineup": the gacha lineups; no user table changes.
class GachaShopLineup final : public Response {
public:
    std::optional<GachaShopLineupData> Data;

    void Import() override {}

    BOOST_DESCRIBE_CLASS(GachaShopLineup, (Api::Response), (Data), (), ())
};

} // namespace Api::Gacha
