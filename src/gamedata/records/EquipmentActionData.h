#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>

#include "gamedata/master/dungeon/EnemyType.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

// Where an equipment drop comes from (NormalReward 0, BackgroundReward 1); the logic layer
// names the members.
enum class DungeonDropType : int32_t;

// An event of a history buffer, numbered within it.
struct AbstractActionData {
    int32_t ActionCount = 0;
};

// An equipment drop: the floor and the enemy group it came from.
struct EquipmentActionData : AbstractActionData {
    int32_t Floor = 0;
    GameLogic::EnemyType EnemyType{};
    int32_t EnemyGroupId = 0;
    int32_t EnemyId = 0;
    int32_t DropEquipmentGroupId = 0;
    DungeonDropType DropType{};

    // Takes the event fields of another event, not its piece.
    void Copy(const EquipmentActionData& other);
    bool IsBackgroundDrop() const { return static_cast<int32_t>(DropType) == 1; }
};

struct WeaponActionData : EquipmentActionData {
    std::shared_ptr<UserWeaponDefs::Data> UserWeaponData;
};

struct ArmorActionData : EquipmentActionData {
    std::shared_ptr<UserArmorDefs::Data> UserArmorData;
};

BOOST_DESCRIBE_STRUCT(AbstractActionData, (), (ActionCount))
BOOST_DESCRIBE_STRUCT(EquipmentActionData, (AbstractActionData),
                      (Floor, EnemyType, EnemyGroupId, EnemyId, DropEquipmentGroupId, DropType))
BOOST_DESCRIBE_STRUCT(WeaponActionData, (EquipmentActionData), (UserWeaponData))
BOOST_DESCRIBE_STRUCT(ArmorActionData, (EquipmentActionData), (UserArmorData))

} // namespace GameLogic
