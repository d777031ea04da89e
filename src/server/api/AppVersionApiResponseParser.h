/*
 * Ties the shared JSON parser to AppVersionApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/AppVersionApiResponse.h"
#include "server/api/JsonResponseParser.h"

namespace Api {

class AppVersionApiResponseParser final : public JsonResponseParser<AppVersionApiResponse> {};

} // namespace Api
