#pragma once
#include <boost/describe/class.hpp>
#include <vector>

#include "server/api/gacha/ShopLineup.h"

namespace Api::Gacha {

// "Data" of the "Gacha/ShopLineup" reply.
struct GachaShopLineupData {
    std::vector<Api::Gacha::ShopLineup> ShopLineup;
};

BOOST_DESCRIBE_STRUCT(GachaShopLineupData, (), (ShopLineup))

} // namespace Api::Gacha
