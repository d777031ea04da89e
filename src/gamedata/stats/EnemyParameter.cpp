/*
 * Keeps the minion's row for GetId and shares it with the base class.
 */
#include "gamedata/stats/EnemyParameter.h"

namespace GameLogic {

void EnemyParameter::SetData(std::shared_ptr<const EnemyDefs::Data> data) {
    m_data = std::move(data);
    SetRow(m_data);
}

} // namespace GameLogic
