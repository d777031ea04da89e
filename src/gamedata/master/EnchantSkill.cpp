/*
 * Supplies the EnchantSkill table instance, keyed by int32_t, without further logic.
 */
#include "gamedata/master/EnchantSkill.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EnchantSkill, GameLogic::EnchantSkillDefs::Data, int32_t);
