/*
 * Sets up the enchant-skill table, whose rows need no out-of-line code.
 */
#include "gamedata/master/equipment/EnchantSkill.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EnchantSkill, GameLogic::EnchantSkillDefs::Data, int32_t);
