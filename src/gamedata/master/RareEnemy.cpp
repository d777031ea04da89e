/*
 * Derives a rare enemy's real values after loading, builds its model path and supplies the table
 * instance.
 */
#include "gamedata/master/RareEnemy.h"

#include "gamedata/AbstractMasterImpl.h"
#include "app/config/ConfigGameplay.h"

namespace GameLogic {

void RareEnemyDefs::Data::OnAfterDeserialize() {
    // A raw 1500 becomes 1.5; the raw field is kept, so repeating this changes nothing.
    RealWalkSpeed = WalkSpeed / 1000.0f;
    RealAttackSpeed = AttackSpeed / 1000.0f;
    RealAttackRange = AttackRange / 1000.0f;
}

std::string RareEnemyDefs::Data::GetResourcePath() const {
    return std::string(App::ConfigGameplay::ENEMY_RESOURCE_PATH) + "/model_enemy_" + ResourceName;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::RareEnemy, GameLogic::RareEnemyDefs::Data, int32_t);
