/*
 * Instantiates the master table of voice casts, keyed by the pair (VoiceActorGroupId,
 * UnitGroupId).
 */
#include "gamedata/master/units/VoiceActorGroup.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::VoiceActorGroup, GameLogic::VoiceActorGroupDefs::Data,
                               std::pair<int32_t, int32_t>);
