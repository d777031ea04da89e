/*
 * Instantiates the master table of skill tree nodes, keyed by (UnitId, SkillTreeId, No).
 */
#include "gamedata/master/units/UnitSkillTree.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::UnitSkillTree, GameLogic::UnitSkillTreeDefs::Data,
                               std::tuple<int32_t, int32_t, int32_t>);
