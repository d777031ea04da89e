/*
 * Ties the shared JSON parser to DebugAddUnitExpApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/DebugAddUnitExpApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class DebugAddUnitExpApiResponseParser final : public JsonResponseParser<DebugAddUnitExpApiResponse> {};

} // namespace Api
