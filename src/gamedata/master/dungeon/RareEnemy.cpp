/*
 * Builds a rare enemy's model path with the same folder and "enemy" kind as the minions, so both
 * follow one naming scheme.
 */
#include "gamedata/master/dungeon/RareEnemy.h"

#include "gamedata/AbstractMasterImpl.h"
#include "app/config/ConfigGameplay.h"

namespace GameLogic {

std::string RareEnemyDefs::Data::GetResourcePath() const {
    return ModelPath(App::ConfigGameplay::ENEMY_RESOURCE_PATH, "enemy");
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::RareEnemy, GameLogic::RareEnemyDefs::Data, int32_t);
