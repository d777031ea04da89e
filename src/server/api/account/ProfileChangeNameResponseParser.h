/*
 * Fixes the JSON parser's record type to the change-name reply, adding no members.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/account/ProfileChangeNameApiResponse.h"

namespace Api {

class ProfileChangeNameResponseParser final : public JsonResponseParser<ProfileChangeNameApiResponse> {};

} // namespace Api
