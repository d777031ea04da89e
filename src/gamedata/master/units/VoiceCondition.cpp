/*
 * Instantiates the master table of voice conditions, keyed by the 64-bit Id.
 */
#include "gamedata/master/units/VoiceCondition.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::VoiceCondition, GameLogic::VoiceConditionDefs::Data, int64_t);
