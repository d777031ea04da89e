#pragma once
#include <cstdint>
#include <memory>

#include "gamedata/EquipmentSlot.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IUserEquipment;

// Puts a piece into a slot of a Myset and marks the Myset for sending; a ring held on the
// other finger moves. The piece already in the slot changes nothing.
class CmdChangeMyset final : public ICommand {
public:
    CmdChangeMyset(int32_t targetUserMysetId, EquipmentSlot targetSlot, std::shared_ptr<IUserEquipment> equipment)
        : m_targetUserMysetId(targetUserMysetId), m_targetSlot(targetSlot), m_equipment(std::move(equipment)) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(int32_t targetUserMysetId, EquipmentSlot targetSlot,
                              const std::shared_ptr<IUserEquipment>& equipment);

private:
    int32_t m_targetUserMysetId;
    EquipmentSlot m_targetSlot;
    std::shared_ptr<IUserEquipment> m_equipment;
};

} // namespace GameLogic
