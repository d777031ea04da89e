/*
 * Fills in a boss row's real speeds and range after loading and builds its model path.
 */
#include "gamedata/master/Boss.h"

#include "gamedata/AbstractMasterImpl.h"
#include "app/config/ConfigGameplay.h"

namespace GameLogic {

void BossDefs::Data::OnAfterDeserialize() {
    // A WalkSpeed of 2500 becomes 2.5; the stored value stays unchanged.
    RealWalkSpeed = WalkSpeed / 1000.0f;
    RealAttackSpeed = AttackSpeed / 1000.0f;
    RealAttackRange = AttackRange / 1000.0f;
}

std::string BossDefs::Data::GetResourcePath() const {
    return std::string(App::ConfigGameplay::BOSS_RESOURCE_PATH) + "/model_boss_" + ResourceName;
}

} // namespace GameLogic

GAMEDATA_MASTER_TABLE_INSTANCE(GameLogic::Boss, GameLogic::BossDefs::Data, int32_t);
