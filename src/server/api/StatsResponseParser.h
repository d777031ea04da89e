/*
 * Fixes the JSON parser's record type to the statistics reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/StatsApiResponse.h"

namespace Api {

class StatsResponseParser final : public JsonResponseParser<StatsApiResponse> {};

} // namespace Api
