#include "app/config/ConfigSellEquipmentValue.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"

namespace App {

double ConfigSellEquipmentValue::GetSellEquipmentValue(
    int rarity, int level, const std::optional<ConfigLevelUpValue::ReinforcementCost>& row) {
    auto it = RareValueDic.find(rarity);
    if (it == RareValueDic.end()) {
        engine::Log::Error("ConfigSellEquipmentValue: no sale value for rarity " + std::to_string(rarity));
        return 0;
    }
    const double coins =
        ConfigLevelUpValue::GetLevelUpCoin(level - 1, std::min(level, ConfigLevelUpValue::MAX_EQUIPMENT_LEVEL), row);
    if (coins == std::numeric_limits<double>::max()) {
        // No cost known (no reinforcement row, or out of range): the base price alone, not an
        // endless one.
        engine::Log::Warning("ConfigSellEquipmentValue: no level-up cost for the piece; the base price is used");
        return it->second.Base;
    }
    return it->second.Base + it->second.Rate * coins;
}

} // namespace App
