/*
 * Supplies the EquipmentReinforcementConstant table instance, keyed by the row's composite
 * UniqueKey type, without further logic.
 */
#include "gamedata/master/EquipmentReinforcementConstant.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::EquipmentReinforcementConstant, GameLogic::EquipmentReinforcementConstantDefs::Data, GameLogic::EquipmentReinforcementConstantDefs::Data::UniqueKey);
