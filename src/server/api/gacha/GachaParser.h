/*
 * Binds the shared JSON parser to GachaShopLineup, the lineup reply type.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/gacha/GachaShopLineup.h"

namespace Api::Gacha {

class GachaParser final : public JsonResponseParser<GachaShopLineup> {};

} // namespace Api::Gacha
