#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/account/UserApiResponse.h"

namespace Api {

class UserResponseParser final : public JsonResponseParser<UserApiResponse> {};

} // namespace Api
