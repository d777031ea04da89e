/*
 * Binds the shared JSON parser template to the reply shared by unlock and level-up.
 */
#pragma once
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/equipment/SkillTreeUnlockApiResponse.h"

namespace Api {

class SkillTreeUnlockApiResponseParser final : public JsonResponseParser<SkillTreeUnlockApiResponse> {};

} // namespace Api
