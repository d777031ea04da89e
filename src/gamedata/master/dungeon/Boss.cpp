/*
 * Builds a boss's model path through ModelPath, from the boss folder and "boss", and supplies the
 * table instance.
 */
#include "gamedata/master/dungeon/Boss.h"

#include "gamedata/AbstractMasterImpl.h"
#include "app/config/ConfigGameplay.h"

namespace GameLogic {

std::string BossDefs::Data::GetResourcePath() const {
    return ModelPath(App::ConfigGameplay::BOSS_RESOURCE_PATH, "boss");
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Boss, GameLogic::BossDefs::Data, int32_t);
