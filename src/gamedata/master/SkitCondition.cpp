/*
 * Supplies the SkitCondition table instance, keyed by the row's three-part UniqueKey, without
 * further logic.
 */
#include "gamedata/master/SkitCondition.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::SkitCondition, GameLogic::SkitConditionDefs::Data,
                               GameLogic::SkitConditionDefs::Data::UniqueKey);
