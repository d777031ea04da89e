/*
 * Fixes the JSON parser's record type to the app version reply.
 */
#pragma once
#include "server/api/account/AppVersionApiResponse.h"
#include "server/api/reply/JsonResponseParser.h"

namespace Api {

class AppVersionApiResponseParser final : public JsonResponseParser<AppVersionApiResponse> {};

} // namespace Api
