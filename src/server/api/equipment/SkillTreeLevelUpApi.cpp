/*
 * Builds the request that raises a skill tree node, addressed by unit, tree and node number.
 */
#include "server/api/equipment/SkillTreeLevelUpApi.h"

#include "server/api/connector/RequestField.h"
#include "server/api/equipment/SkillTreeUnlockApiResponseParser.h"

namespace Api {

SkillTreeLevelUpApi::SkillTreeLevelUpApi(int32_t unitId, int32_t skillTreeId, int32_t no, int32_t addLevel) {
    // The level sent is an increase, not a target: raising a node from 2 to 5 sends 3.
    m_connectData->Parameters = ParameterMap{{"UnitId", RequestField::FromInteger(unitId)},
                                             {"SkillTreeId", RequestField::FromInteger(skillTreeId)},
                                             {"No", RequestField::FromInteger(no)},
                                             {"AddLevel", RequestField::FromInteger(addLevel)}};
}

// Shares the unlock parser, so the reply's units are imported the same way.
std::shared_ptr<ResponseParser> SkillTreeLevelUpApi::GetResponseParser() const {
    return std::make_shared<SkillTreeUnlockApiResponseParser>();
}

} // namespace Api
