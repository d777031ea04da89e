/*
 * Derives the rare enemy probability after loading and supplies the table instance.
 */
#include "gamedata/master/dungeon/Dungeon.h"

#include "gamedata/AbstractMasterImpl.h"

namespace GameLogic {

// A raw 250 becomes 0.025.
void DungeonDefs::Data::OnAfterDeserialize() { RealRareEnemyProbability = RareEnemyProbability / 10000.0f; }

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Dungeon, GameLogic::DungeonDefs::Data, int32_t);
