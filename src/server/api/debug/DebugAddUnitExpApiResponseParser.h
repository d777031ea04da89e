/*
 * Binds the JSON parser template to the unit experience reply, adding nothing else.
 */
#pragma once
#include "server/api/debug/DebugAddUnitExpApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class DebugAddUnitExpApiResponseParser final : public JsonResponseParser<DebugAddUnitExpApiResponse> {};

} // namespace Api
