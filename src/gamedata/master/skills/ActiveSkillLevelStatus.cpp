/*
 * Computes the damage multiplier of a level row once it is deserialized, and instantiates the
 * table.
 */
#include "gamedata/master/skills/ActiveSkillLevelStatus.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

// A DamageRate of 15000 gives 1.5.
void ActiveSkillLevelStatusDefs::Data::OnAfterDeserialize() { RealDamageRate = DamageRate / 10000.0; }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::ActiveSkillLevelStatus, GameLogic::ActiveSkillLevelStatusDefs::Data,
                               std::pair<int32_t, int32_t>);
