#pragma once
#include <cstdint>
#include <map>
#include <optional>

#include "platform/Decimal.h"

namespace App {

// Equipment values by rarity and level, and the coin costs of reinforcement.
class ConfigLevelUpValue {
public:
    static inline const std::map<int, double> RareValue{{1, 1.0}, {2, 1.3}, {3, 1.9}, {4, 2.8}, {5, 4.5}};
    static constexpr int MAX_EQUIPMENT_LEVEL = 9999;

    // The reinforcement constant row of a piece (by kind, armour type and rarity): the coin base
    // and the coefficient c (the row's GetCoefficient, a decimal: Coefficient / 10000).
    struct ReinforcementCost {
        int32_t BasicCoin = 0;
        platform::Decimal Coefficient;
    };

    // floor(RareValue[rarity] x base x (1 - 1.0018^L) / (1 - 1.0018)), L = the level, at least 1,
    // the power by repeated multiplication. A rarity outside 1..5 is logged and gives 0.
    static double GetLevelUpValue(double baseValue, int level, int rarity);

    // Coins to raise a piece from currentLevel to targetLevel: floor of the sum over the levels
    // k = currentLevel + 1 .. targetLevel of BasicCoin x (1 - c^k) / (1 - c), in decimal
    // arithmetic. Without a row, or when the arithmetic overflows (logged), the largest double.
    static double GetLevelUpCoin(int currentLevel, int targetLevel, const std::optional<ReinforcementCost>& row);
    // c^1 .. c^targetLevel by repeated multiplication; empty for a target of 0 or less. Nothing
    // when a power overflows.
    static std::optional<std::map<int, platform::Decimal>> GetLevelUpCoinCoefficientDic(
        int targetLevel, const platform::Decimal& coefficient);
    // The levels above currentLevel reachable with targetCoin, each with its cost rounded up:
    // walks k = 1 .. MAX_EQUIPMENT_LEVEL while the running total is not above targetCoin. The
    // entry that took the total above the budget is kept only with addOverData. Empty without a row.
    static std::map<int, double> GetMaxLevelUpCoinDic(double targetCoin, int currentLevel,
                                                      const std::optional<ReinforcementCost>& row, bool addOverData);

    // BasicCoin x (1 - c^k) / (1 - c) for c^k given; BasicCoin x k when c is 1 (the limit of the sum).
    static platform::Decimal LevelCost(int32_t basicCoin, const platform::Decimal& coefficient,
                                       const platform::Decimal& coefficientPower, int level);
};

} // namespace App
