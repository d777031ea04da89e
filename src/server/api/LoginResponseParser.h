/*
 * Ties the shared JSON parser to LoginApiResponse and adds nothing else.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/LoginApiResponse.h"

namespace Api {

class LoginResponseParser final : public JsonResponseParser<LoginApiResponse> {};

} // namespace Api
