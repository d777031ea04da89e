/*
 * Keeps the rare enemy's row for GetId and shares it with the base class.
 */
#include "gamedata/stats/RareEnemyParameter.h"

namespace GameLogic {

void RareEnemyParameter::SetData(std::shared_ptr<const RareEnemyDefs::Data> data) {
    m_data = std::move(data);
    SetRow(m_data);
}

} // namespace GameLogic
