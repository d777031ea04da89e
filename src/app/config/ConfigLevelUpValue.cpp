/*
 * Computes equipment values and reinforcement costs, both growing as geometric sums over the
 * level. Values use doubles, while costs stay in decimals until each result is converted.
 * LevelCost prices a single level from a power its caller supplies: GetLevelUpCoin takes the
 * powers from a prepared map, and GetMaxLevelUpCoinDic carries one running power along its walk.
 */
#include "app/config/ConfigLevelUpValue.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace App {

double ConfigLevelUpValue::GetLevelUpValue(double baseValue, int level, int rarity) {
    auto it = RareValue.find(rarity);
    if (it == RareValue.end()) {
        engine::Log::Error("ConfigLevelUpValue: no value factor for rarity " + std::to_string(rarity));
        return 0;
    }
    const int n = level < 1 ? 1 : level;
    double power = 1.0;
    // Repeated multiplication can round differently from std::pow, and the floor below could turn
    // that into a different whole number. For base 100, rarity 2 and level 2 the sum is 1 +
    // 1.0018, so the result is floor(260.234) = 260.
    for (int i = 0; i < n; ++i) power *= 1.0018;
    return std::floor(it->second * baseValue * (1.0 - power) / (1.0 - 1.0018));
}

platform::Decimal ConfigLevelUpValue::LevelCost(int32_t basicCoin, const platform::Decimal& c,
                                                const platform::Decimal& cPower, int level) {
    const platform::Decimal one(1);
    // The general formula would divide by zero here. Otherwise, base 100, c = 1.1 and level 2 give
    // 100 x (1 - 1.21) / (1 - 1.1) = 210. The caller must pass cPower for this same level.
    if (c == one) return platform::Decimal(basicCoin) * platform::Decimal(level);
    return platform::Decimal(basicCoin) * (one - cPower) / (one - c);
}

std::optional<std::map<int, platform::Decimal>> ConfigLevelUpValue::GetLevelUpCoinCoefficientDic(
    int targetLevel, const platform::Decimal& coefficient) {
    std::map<int, platform::Decimal> out;
    platform::Decimal power(1);
    for (int k = 1; k <= targetLevel; ++k) {
        auto next = platform::Decimal::TryMultiply(power, coefficient);
        // One overflowing power discards the whole map, so a caller never gets a partial one.
        if (!next) return std::nullopt;
        power = *next;
        out.emplace(k, power);
    }
    return out;
}

double ConfigLevelUpValue::GetLevelUpCoin(int currentLevel, int targetLevel,
                                          const std::optional<ReinforcementCost>& row) {
    constexpr double kUnaffordable = std::numeric_limits<double>::max();
    if (!row) return kUnaffordable;
    try {
        auto powers = GetLevelUpCoinCoefficientDic(targetLevel, row->Coefficient);
        // Turns the empty result into the same exception the decimal operators raise, so both
        // kinds of overflow end in the one handler below.
        if (!powers) throw platform::DecimalError(platform::DecimalError::Kind::Overflow, "power overflow");
        platform::Decimal sum(0);
        for (int k = currentLevel + 1; k <= targetLevel; ++k) {
            // The map starts at 1, and at() on a lower key would throw an exception that the
            // handler below does not catch.
            if (k < 1) continue;
            sum += LevelCost(row->BasicCoin, row->Coefficient, powers->at(k), k);
        }
        // Rounded once, after summing, whereas GetMaxLevelUpCoinDic rounds every level up. Two
        // levels of 10.5 cost 21 here but 22 there.
        return platform::Decimal::Floor(sum).ToDouble();
    } catch (const platform::DecimalError& e) {
        engine::Log::Error(std::string("ConfigLevelUpValue: the level-up cost does not fit: ") + e.what());
        return kUnaffordable;
    }
}

std::map<int, double> ConfigLevelUpValue::GetMaxLevelUpCoinDic(double targetCoin, int currentLevel,
                                                               const std::optional<ReinforcementCost>& row,
                                                               bool addOverData) {
    std::map<int, double> out;
    if (!row) return out;
    double total = 0;
    bool exceeded = false;
    try {
        platform::Decimal power(1);
        for (int k = 1; k <= MAX_EQUIPMENT_LEVEL && total <= targetCoin; ++k) {
            // The power must also grow over the levels already owned, or the first priced level
            // would use too small an exponent.
            power *= row->Coefficient;
            if (k <= currentLevel) continue;
            const double cost =
                platform::Decimal::Ceiling(LevelCost(row->BasicCoin, row->Coefficient, power, k)).ToDouble();
            out[k] = cost;
            // With base 100, c = 1, current level 0 and a budget of 250, the costs 100 and 200
            // bring the total to 300 and end the walk; level 2 is then the entry over the budget.
            total += cost;
        }
        exceeded = total > targetCoin;
    } catch (const platform::DecimalError& e) {
        // Costs beyond the decimal range cannot be paid: the levels found so far stand, the
        // last of them being the one that would overflow the budget.
        engine::Log::Warning(std::string("ConfigLevelUpValue: level-up costs stop at the decimal range: ") + e.what());
        // A throw comes before the total grows, so the total is still within the budget and no
        // level found is dropped.
        exceeded = total > targetCoin;
    }
    // Only a level that went over the budget is dropped; at the level cap nothing is.
    if (!addOverData && exceeded && !out.empty()) out.erase(std::prev(out.end()));
    return out;
}

} // namespace App
