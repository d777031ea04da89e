#pragma once
#include <cstdint>
#include <memory>

#include "gamedata/master/EnemyType.h"
#include "gameplay/DungeonDropType.h"

namespace GameLogic {

class IUserEquipment;

// One pending equipment reward: the drop as the action history records it, and the piece, a
// user row not yet in the user tables.
struct VisualBossRewardData {
    struct EquipmentDrop {
        int32_t ActionCount = 0;
        int32_t Floor = 0;
        GameLogic::EnemyType EnemyType{};
        int32_t EnemyGroupId = 0;
        int32_t EnemyId = 0;
        int32_t DropEquipmentGroupId = 0;
        DungeonDropType DropType = DungeonDropType::NormalReward;
    };

    EquipmentDrop EquipmentActionData;
    std::shared_ptr<IUserEquipment> UserEquipment;
};

} // namespace GameLogic
