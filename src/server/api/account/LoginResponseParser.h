/*
 * Fixes the JSON parser's record type to the login reply.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/account/LoginApiResponse.h"

namespace Api {

class LoginResponseParser final : public JsonResponseParser<LoginApiResponse> {};

} // namespace Api
