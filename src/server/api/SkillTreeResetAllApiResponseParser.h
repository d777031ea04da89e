/*
 * Fixes the JSON parser's record type to the skill tree reset-all reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/SkillTreeResetAllApiResponse.h"

namespace Api {

class SkillTreeResetAllApiResponseParser final : public JsonResponseParser<SkillTreeResetAllApiResponse> {};

} // namespace Api
