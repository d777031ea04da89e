/*
 * Binds the generic JSON parser to the reply type of the armour requests.
 */
#pragma once
#include "server/api/debug/DebugAddArmorResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DebugAddArmorResponseParser final : public JsonResponseParser<DebugAddArmorResponse> {};

} // namespace Api
