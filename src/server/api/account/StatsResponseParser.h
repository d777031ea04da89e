/*
 * Fixes the JSON parser's record type to the statistics reply.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/account/StatsApiResponse.h"

namespace Api {

class StatsResponseParser final : public JsonResponseParser<StatsApiResponse> {};

} // namespace Api
