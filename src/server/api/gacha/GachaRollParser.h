#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/gacha/GachaRoll.h"

namespace Api::Gacha {

class GachaRollParser final : public JsonResponseParser<GachaRoll> {};

} // namespace Api::Gacha
