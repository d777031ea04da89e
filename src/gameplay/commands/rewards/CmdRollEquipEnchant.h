#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IUserEquipment;

// Rolls the enchant skills of a piece and their strengths: one slot (1-4) or all four (0). A
// skill drawn for one slot is not drawn again for a later slot of the same piece.
class CmdRollEquipEnchant final : public ICommand {
public:
    CmdRollEquipEnchant(std::shared_ptr<IUserEquipment> iEquipment, int32_t iSlotId)
        : m_equipment(std::move(iEquipment)), m_slotId(iSlotId) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(IUserEquipment* iEquipment, int32_t iSlotId);

    // A skill of the slot's group that the piece does not hold yet, drawn by weight; 0 when the
    // slot has no group or nothing is left to draw.
    static int32_t RollEquipEnchantId(const IUserEquipment& iEquipment, int32_t iSlotId,
                                      const std::vector<int32_t>& iHaveSkillIdList);
    // 0 up to (not including) the skill's rate range; 0 without a range.
    static int32_t RollEquipEnchantRate(int32_t iEnchantSkillId);

private:
    std::shared_ptr<IUserEquipment> m_equipment;
    int32_t m_slotId;
};

} // namespace GameLogic
