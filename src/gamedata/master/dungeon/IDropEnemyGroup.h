#pragma once
#include <cstdint>

#include "gamedata/master/dungeon/EnemyType.h"

namespace GameLogic {

// A rare-enemy or boss group row that carries an equipment drop group.
class IDropEnemyGroup {
public:
    virtual ~IDropEnemyGroup() = default;
    virtual EnemyType GetEnemyType() const = 0;
    virtual int32_t GetEnemyGroupId() const = 0;
    virtual int32_t GetEnemyId() const = 0;
    virtual int32_t GetDropEquipmentGroupId() const = 0;
};

} // namespace GameLogic
