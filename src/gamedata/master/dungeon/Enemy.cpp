/*
 * Builds a minion's model path from the configured enemy folder and MonsterRow's shared pattern;
 * ResourceName "001" ends it in "model_enemy_001".
 */
#include "gamedata/master/dungeon/Enemy.h"

#include "gamedata/AbstractMasterImpl.h"
#include "app/config/ConfigGameplay.h"

namespace GameLogic {

std::string EnemyDefs::Data::GetResourcePath() const {
    return ModelPath(App::ConfigGameplay::ENEMY_RESOURCE_PATH, "enemy");
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Enemy, GameLogic::EnemyDefs::Data, int32_t);
