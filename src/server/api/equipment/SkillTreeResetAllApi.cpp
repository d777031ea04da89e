/*
 * Builds the request that resets the skill trees of one unit; the unit id is its sole parameter.
 */
#include "server/api/equipment/SkillTreeResetAllApi.h"

#include "server/api/connector/RequestField.h"
#include "server/api/equipment/SkillTreeResetAllApiResponseParser.h"

namespace Api {

SkillTreeResetAllApi::SkillTreeResetAllApi(int32_t unitId) {
    m_connectData->Parameters = ParameterMap{{"UnitId", RequestField::FromInteger(unitId)}};
}

// Has its own reply type because a reset imports items as well as units.
std::shared_ptr<ResponseParser> SkillTreeResetAllApi::GetResponseParser() const {
    return std::make_shared<SkillTreeResetAllApiResponseParser>();
}

} // namespace Api
