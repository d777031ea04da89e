#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/EquipmentSlot.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IHasUserEquipmentParameters;
class IUserEquipment;

// Empties every slot of a loadout whose piece is no longer in the bag, cannot be worn by the
// loadout's unit or does not fit the slot, and reports whether it emptied any.
class CmdCheckUnavailableEquipment final : public ICommand {
public:
    explicit CmdCheckUnavailableEquipment(IHasUserEquipmentParameters* iEquipmentParameters)
        : m_equipmentParameters(iEquipmentParameters) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(IHasUserEquipmentParameters& iEquipmentParameters);

    // The first piece of the list of the slot's kind (weapon for the weapon slot, armour for the
    // others) with that serial, or null.
    static std::shared_ptr<IUserEquipment> GetEquipment(const std::vector<std::shared_ptr<IUserEquipment>>& list,
                                                        EquipmentSlot slot, int32_t dropCount);

private:
    IHasUserEquipmentParameters* m_equipmentParameters;
};

} // namespace GameLogic
