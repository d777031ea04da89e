#pragma once
#include <cstdint>
#include <memory>

#include "gamedata/records/EquipmentActionData.h"
#include "gameplay/records/DungeonDropType.h"

namespace GameLogic {

class IUserEquipment;

// One pending equipment reward: the drop as the action history records it, and the piece, a
// user row not yet in the user tables.
struct VisualBossRewardData {
    GameLogic::EquipmentActionData EquipmentActionData;
    std::shared_ptr<IUserEquipment> UserEquipment;
};

} // namespace GameLogic
