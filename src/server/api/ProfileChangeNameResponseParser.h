/*
 * Instantiates the shared JSON parser for the change-name reply and adds nothing.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/ProfileChangeNameApiResponse.h"

namespace Api {

class ProfileChangeNameResponseParser final : public JsonResponseParser<ProfileChangeNameApiResponse> {};

} // namespace Api
