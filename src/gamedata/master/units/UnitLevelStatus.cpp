/*
 * Answers level questions by scanning all rows of the table, so neither method depends on row
 * order.
 */
#include "gamedata/master/units/UnitLevelStatus.h"

#include <algorithm>

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

int32_t UnitLevelStatus::GetLevel(int32_t unitId, int32_t exp) const {
    int32_t level = 0;
    // With thresholds 0, 100 and 300 for levels 1 to 3, 250 experience gives level 2.
    for (const auto& row : m_list) {
        if (row->UnitId == unitId && row->Exp <= exp) {
            level = std::max(level, row->Level);
        }
    }
    return level;
}

int32_t UnitLevelStatus::GetLevelMaxExp(int32_t unitId) const {
    int32_t maxExp = 0;
    bool found = false;
    for (const auto& row : m_list) {
        if (row->UnitId == unitId) {
            // The first matching row is taken as it is, so the starting 0 never competes with real
            // thresholds.
            maxExp = found ? std::max(maxExp, row->Exp) : row->Exp;
            found = true;
        }
    }
    return maxExp;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::UnitLevelStatus, GameLogic::UnitLevelStatusDefs::Data,
                               GameLogic::UnitLevelStatusDefs::Data::UniqueKey);
