#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

// The mission record of a run (the "Mission" of a sync): defeats per enemy, dropped pieces,
// used items, the floor and the coins. Written only for the server, never into the snapshot.
struct MissionHistoryData {
    struct CountData {
        int32_t EnemyId = 0;
        int32_t Count = 0;
    };
    struct DefeatCountData {
        std::vector<CountData> NormalEnemies;
        std::vector<CountData> RareEnemies;
    };
    struct DropActionData {
        std::vector<std::shared_ptr<UserWeaponDefs::Data>> Weapons;
        std::vector<std::shared_ptr<UserArmorDefs::Data>> Armors;
    };
    struct UsedItemData {
        int32_t ItemId = 0;
        int32_t Count = 0;
    };
    struct OtherAmountData {
        int32_t Floor = 0;
        double Coin = 0.0;
    };

    DefeatCountData DefeatData;
    DropActionData DropData;
    std::vector<UsedItemData> UseItemData;
    OtherAmountData OtherData;

    // Empties the lists and sets the floor to 1 and the coins to 0.
    void Clear();
    // Adds the other's counts per enemy (normal and rare apart) and per item, appends its
    // drops, and keeps the larger floor and the larger coin amount.
    void Merge(const MissionHistoryData& other);
};

BOOST_DESCRIBE_STRUCT(MissionHistoryData::CountData, (), (EnemyId, Count))
BOOST_DESCRIBE_STRUCT(MissionHistoryData::DefeatCountData, (), (NormalEnemies, RareEnemies))
BOOST_DESCRIBE_STRUCT(MissionHistoryData::DropActionData, (), (Weapons, Armors))
BOOST_DESCRIBE_STRUCT(MissionHistoryData::UsedItemData, (), (ItemId, Count))
BOOST_DESCRIBE_STRUCT(MissionHistoryData::OtherAmountData, (), (Floor, Coin))
BOOST_DESCRIBE_STRUCT(MissionHistoryData, (), (DefeatData, DropData, UseItemData, OtherData))

} // namespace GameLogic
