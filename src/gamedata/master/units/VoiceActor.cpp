/*
 * Instantiates the master table of voice actors, keyed by VoiceActorId.
 */
#include "gamedata/master/units/VoiceActor.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::VoiceActor, GameLogic::VoiceActorDefs::Data, int32_t);
