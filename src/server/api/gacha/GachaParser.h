#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/gacha/GachaShopLineup.h"

namespace Api::Gacha {

class GachaParser final : public JsonResponseParser<GachaShopLineup> {};

} // namespace Api::Gacha
