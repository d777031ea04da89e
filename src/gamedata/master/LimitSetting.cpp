/*
 * Supplies the LimitSetting table instance, keyed by std::string, without further logic.
 */
#include "gamedata/master/LimitSetting.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::LimitSetting, GameLogic::LimitSettingDefs::Data, std::string);
