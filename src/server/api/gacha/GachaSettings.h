#pragma once
#include <boost/describe/class.hpp>
#include <cstdint>

namespace Api::Gacha {

// One roll option of a gacha lineup: what a roll draws from, how many pieces it gives, how
// often it may be rolled and what it costs.
struct GachaSettings {
    int32_t GachaShopLineupId = 0;
    int32_t GachaId = 0;
    int32_t WeightRarityId = 0;
    int32_t WeightEquipmentGroupId = 0;
    // Pieces per roll: 1 single, 10 multi (the gacha screens' roll type).
    int32_t OutPerRoll = 0;
    int32_t RollCountLimit = 0;
    int32_t DailyRollCountLimit = 0;
    // 1 rainbow diamonds, 2 gold tickets, 3 a gacha ticket (the gacha screens' purchase type).
    int32_t CostType = 0;
    // The ticket paid with for cost type 3.
    int32_t CostGachaTicketId = 0;
    int32_t CostAmount = 0;
    int32_t FixedCount = 0;
    int32_t Priority = 0;
    int32_t RemainingDailyRollCount = 0;
};

BOOST_DESCRIBE_STRUCT(GachaSettings, (),
                      (GachaShopLineupId, GachaId, WeightRarityId, WeightEquipmentGroupId, OutPerRoll, RollCountLimit,
                       DailyRollCountLimit, CostType, CostGachaTicketId, CostAmount, FixedCount, Priority,
                       RemainingDailyRollCount))

} // namespace Api::Gacha
