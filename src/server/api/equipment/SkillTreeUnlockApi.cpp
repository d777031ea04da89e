/*
 * Builds the request that unlocks one skill tree node and names the parser for its reply.
 */
#include "server/api/equipment/SkillTreeUnlockApi.h"

#include "server/api/connector/RequestField.h"
#include "server/api/equipment/SkillTreeUnlockApiResponseParser.h"

namespace Api {

SkillTreeUnlockApi::SkillTreeUnlockApi(int32_t unitId, int32_t skillTreeId, int32_t no) {
    // Unit, tree and number together address the node; unlike the level-up request, no level is
    // sent.
    m_connectData->Parameters = ParameterMap{{"UnitId", RequestField::FromInteger(unitId)},
                                             {"SkillTreeId", RequestField::FromInteger(skillTreeId)},
                                             {"No", RequestField::FromInteger(no)}};
}

std::shared_ptr<ResponseParser> SkillTreeUnlockApi::GetResponseParser() const {
    return std::make_shared<SkillTreeUnlockApiResponseParser>();
}

} // namespace Api
