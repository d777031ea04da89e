/*
 * Fixes the JSON parser's record type to the user reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/UserApiResponse.h"

namespace Api {

class UserResponseParser final : public JsonResponseParser<UserApiResponse> {};

} // namespace Api
