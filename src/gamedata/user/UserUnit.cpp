/*
 * Keeps a unit's level in range and derives its free skill points from the master level table,
 * where unit and level together pick the row.
 */
#include "gamedata/user/UserUnit.h"

#include <algorithm>
#include <limits>

#include "gamedata/AbstractUserImpl.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/master/units/UnitLevelStatus.h"

namespace GameLogic {

namespace {
// Level 0 becomes 1 and level 120 becomes 99.
int32_t ClampLevel(int32_t level) { return std::clamp(level, 1, UserUnitDefs::LEVEL_MAX); }
} // namespace

int32_t UserUnitDefs::Data::GetLevel() const { return ClampLevel(Level); }

void UserUnitDefs::Data::SetLevel(int32_t level) { Level = ClampLevel(level); }

int32_t UserUnitDefs::Data::GetRemainingSkillPoint() const {
    Master* master = detail::RegisteredMaster();
    const UnitLevelStatus* levels = master ? master->GetTable<UnitLevelStatus>() : nullptr;
    // Uses the stored Level, not GetLevel, so a level without a master row ends in 0 points.
    const auto row = levels ? levels->GetData({UnitId, Level}) : nullptr;
    if (!row) {
        return 0;
    }
    // In 64 bits: a negative spent count from the server must not overflow.
    const int64_t remaining = int64_t{row->SkillPoint} - UsingSkillPoint;
    // With 10 points granted and 12 spent, the difference of -2 becomes 0.
    return static_cast<int32_t>(std::clamp<int64_t>(remaining, 0, std::numeric_limits<int32_t>::max()));
}

bool UserUnitDefs::Data::IsUnlocked(int32_t activeSkillId) const {
    // An empty skill list gives false.
    return std::any_of(ActiveSkills.begin(), ActiveSkills.end(),
                       [&](const ActiveSkill& skill) { return skill.SkillId == activeSkillId; });
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserUnit, GameLogic::UserUnitDefs::Data, int32_t);
