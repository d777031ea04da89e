#pragma once
#include <map>
#include <optional>

#include "app/config/ConfigLevelUpValue.h"

namespace App {

// The sale value of equipment.
class ConfigSellEquipmentValue {
public:
    struct RareValue {
        double Base = 0;
        double Rate = 0;
    };
    static inline const std::map<int, RareValue> RareValueDic{
        {1, {100, 1}}, {2, {500, 1.2}}, {3, {3000, 1.5}}, {4, {10000, 2}}, {5, {30000, 2.5}}};

    // Base(rarity) + Rate(rarity) x the level-up cost of the piece's current level
    // (GetLevelUpCoin(level - 1, min(level, MAX_EQUIPMENT_LEVEL))). A rarity outside 1..5 is
    // logged and sells for 0; a piece without a known cost sells for the base price (logged).
    static double GetSellEquipmentValue(int rarity, int level,
                                        const std::optional<ConfigLevelUpValue::ReinforcementCost>& row);
};

} // namespace App
