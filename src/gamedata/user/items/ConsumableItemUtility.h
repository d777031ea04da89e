#pragma once
#include <cstdint>

namespace GameLogic {

// The consumable items by id.
class ConsumableItemUtility {
public:
    enum class ItemId : int32_t {
        RecoveryMedicine = 1,
        RevivalMedicine = 2,
        RareEnemySummonTicket = 3,
        SkillResetTicket = 4,
        LostAvoidanceReturnTicket = 5,
        BagPossessionCountExtension = 6,
        ViolentItem = 10,
        RareEnemyAppearanceRateUpTicket = 11,
    };

    static constexpr int32_t RareEnemySummonTicketValue = 3;

    // Listed in the item list: the medicines and the tickets up to the lost-avoidance ticket.
    static bool IsShowItemList(int32_t itemId) {
        return itemId >= static_cast<int32_t>(ItemId::RecoveryMedicine) &&
               itemId <= static_cast<int32_t>(ItemId::LostAvoidanceReturnTicket);
    }
    // Has a detail screen.
    static bool IsCanItemDetailMenu(int32_t itemId) {
        return itemId == static_cast<int32_t>(ItemId::RareEnemySummonTicket) ||
               itemId == static_cast<int32_t>(ItemId::ViolentItem) ||
               itemId == static_cast<int32_t>(ItemId::RareEnemyAppearanceRateUpTicket);
    }
};

} // namespace GameLogic
