#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "gamedata/records/EquipmentActionData.h"

namespace GameLogic {

// The action record of a run (the "Check" of a sync): kill counters per floor and the
// equipment drop events. The field names and order are the server's.
struct ActionHistoryData {
    // The kill counters of one floor.
    struct FloorCountData {
        int32_t Floor = 0;
        int32_t EnemyCount = 0;
        int32_t RareEnemyCount = 0;
        int32_t BossCount = 0;
        int32_t EliteBossCount = 0;
        int32_t BackgroundEnemyCount = 0;
        int32_t MultiKillCount = 0;
        int32_t EffectBonusCount = 0;
        int32_t AdRewardEnemyCount = 0;
        int32_t EffectCoinBonusCount = 0;
    };
    struct KillActionCountData {
        std::vector<FloorCountData> FloorCountDatas;
    };
    struct DropActionData {
        std::vector<WeaponActionData> Weapons;
        std::vector<ArmorActionData> Armors;
    };
    // Nothing adds to it; it is written as two empty lists.
    struct SellActionData {
        std::vector<WeaponActionData> Weapons;
        std::vector<ArmorActionData> Armors;
    };

    KillActionCountData KillCountData;
    DropActionData DropData;
    SellActionData SellData;

    // Empties the floor counters and the four event lists.
    void Clear();
    // Appends the other's drop and sell events (the floor counters are merged by the buffer).
    void Merge(const ActionHistoryData& other);
    bool HaveData() const;
};

BOOST_DESCRIBE_STRUCT(ActionHistoryData::FloorCountData, (),
                      (Floor, EnemyCount, RareEnemyCount, BossCount, EliteBossCount, BackgroundEnemyCount,
                       MultiKillCount, EffectBonusCount, AdRewardEnemyCount, EffectCoinBonusCount))
BOOST_DESCRIBE_STRUCT(ActionHistoryData::KillActionCountData, (), (FloorCountDatas))
BOOST_DESCRIBE_STRUCT(ActionHistoryData::DropActionData, (), (Weapons, Armors))
BOOST_DESCRIBE_STRUCT(ActionHistoryData::SellActionData, (), (Weapons, Armors))
BOOST_DESCRIBE_STRUCT(ActionHistoryData, (), (KillCountData, DropData, SellData))

} // namespace GameLogic
