/*
 * Finds the Myset row in the user data and switches its unit through JobChange, logging and
 * stopping when there is no such row.
 */
#include "gameplay/commands/account/CmdChangeUnitIdMyset.h"

#include <string>

#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gamedata/user/UserMyset.h"
#include "gameplay/Binder.h"

namespace GameLogic {

engine::Routine CmdChangeUnitIdMyset::executeRoutine() {
    ExecuteStatic(m_targetUserMysetId, m_unitId);
    co_return;
}

void CmdChangeUnitIdMyset::ExecuteStatic(int32_t targetUserMysetId, int32_t unitId) {
    UserData* user = Binder::UserData();
    auto row = user && user->UserMysets ? user->UserMysets->GetData(targetUserMysetId, true) : nullptr;
    if (!row) {
        engine::Log::Error("CmdChangeUnitIdMyset: no Myset " + std::to_string(targetUserMysetId));
        return;
    }
    // Leaves before NeedUpdate is set, so choosing the current unit does not mark the row.
    if (row->UnitId == unitId) return;
    row->JobChange(unitId);
    row->NeedUpdate = true;
}

} // namespace GameLogic
