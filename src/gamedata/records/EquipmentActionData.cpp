/*
 * Copies the drop event's fields one by one, the inherited ActionCount included; a field added to
 * the struct needs its own line here.
 */
#include "gamedata/records/EquipmentActionData.h"

namespace GameLogic {

void EquipmentActionData::Copy(const EquipmentActionData& other) {
    ActionCount = other.ActionCount;
    Floor = other.Floor;
    EnemyType = other.EnemyType;
    EnemyGroupId = other.EnemyGroupId;
    EnemyId = other.EnemyId;
    DropEquipmentGroupId = other.DropEquipmentGroupId;
    DropType = other.DropType;
}

} // namespace GameLogic
