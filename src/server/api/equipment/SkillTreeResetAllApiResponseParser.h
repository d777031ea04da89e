/*
 * Binds the shared JSON parser template to the reset reply, with no members added.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/equipment/SkillTreeResetAllApiResponse.h"

namespace Api {

class SkillTreeResetAllApiResponseParser final : public JsonResponseParser<SkillTreeResetAllApiResponse> {};

} // namespace Api
