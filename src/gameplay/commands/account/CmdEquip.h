#pragma once
#include <memory>

#include "gamedata/EquipmentSlot.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;
class IUserEquipment;

// Puts a piece on a character in the slot and mirrors it in the run's equipment row; a ring
// worn on the other finger moves. The piece already in the slot changes nothing.
class CmdEquip final : public ICommand {
public:
    CmdEquip(ICharacterInstance* character, EquipmentSlot targetSlot, std::shared_ptr<IUserEquipment> equipment)
        : m_character(character), m_targetSlot(targetSlot), m_equipment(std::move(equipment)) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, EquipmentSlot targetSlot,
                              const std::shared_ptr<IUserEquipment>& equipment);

    // The finger slot opposite a finger slot (the left one for anything else).
    static EquipmentSlot OtherFinger(EquipmentSlot slot) {
        return slot == EquipmentSlot::FingerLeft ? EquipmentSlot::FingerRight : EquipmentSlot::FingerLeft;
    }

private:
    ICharacterInstance* m_character;
    EquipmentSlot m_targetSlot;
    std::shared_ptr<IUserEquipment> m_equipment;
};

} // namespace GameLogic
