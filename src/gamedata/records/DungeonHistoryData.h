#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gamedata/user/equipment/UserEquipmentDropCount.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

// The dungeon record of a run (the "Data" of a sync): dropped pieces, lost items, the run's
// equipment, coins, the hero's experience and the floor. The two rows start empty and are
// filled right before the record is sent.
struct DungeonHistoryData {
    struct DropData {
        std::vector<std::shared_ptr<UserWeaponDefs::Data>> Weapon;
        std::vector<std::shared_ptr<UserArmorDefs::Data>> Armor;
        std::shared_ptr<UserEquipmentDropCountDefs::Data> EquipmentDropCount;
    };
    struct ItemData {
        int32_t ItemId = 0;
        int32_t Amount = 0;
    };
    struct LostData {
        std::vector<ItemData> Item;
    };

    DropData Drop;
    LostData Lost;
    std::shared_ptr<UserDungeonEquipmentDefs::Data> DungeonEquipment;
    // The wallet's coins.
    double Coin = 0.0;
    // The hero's total experience.
    double UnitExp = 0.0;
    int32_t Floor = 0;

    // Empties the drops, the lost items and the two rows; coins, experience and floor stay.
    void Clear();
    // Appends the other's drops and lost items.
    void Merge(const DungeonHistoryData& other);
    // A lost item counts; drops alone do not.
    bool HaveData() const { return !Lost.Item.empty(); }
};

BOOST_DESCRIBE_STRUCT(DungeonHistoryData::DropData, (), (Weapon, Armor, EquipmentDropCount))
BOOST_DESCRIBE_STRUCT(DungeonHistoryData::ItemData, (), (ItemId, Amount))
BOOST_DESCRIBE_STRUCT(DungeonHistoryData::LostData, (), (Item))
BOOST_DESCRIBE_STRUCT(DungeonHistoryData, (), (Drop, Lost, DungeonEquipment, Coin, UnitExp, Floor))

} // namespace GameLogic
