/*
 * Fixes the JSON parser's record type to the skill tree unlock reply.
 */
#pragma once
#include "server/api/JsonResponseParser.h"
#include "server/api/SkillTreeUnlockApiResponse.h"

namespace Api {

class SkillTreeUnlockApiResponseParser final : public JsonResponseParser<SkillTreeUnlockApiResponse> {};

} // namespace Api
