/*
 * Binds the shared JSON parser to GachaRoll, the roll reply type.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/gacha/GachaRoll.h"

namespace Api::Gacha {

class GachaRollParser final : public JsonResponseParser<GachaRoll> {};

} // namespace Api::Gacha
