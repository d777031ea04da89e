#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "gamedata/EquipmentSlot.h"
#include "gamedata/master/units/UnitInitialMyset.h"
#include "gamedata/user/equipment/IUserEquipment.h"

namespace GameLogic {

// A unit's built-in default equipment, worn in every slot the player has left empty: pieces
// of rarity 1 and level 1 made from the unit's initial Myset row, owned by this object and
// kept in no storage. A slot's piece is made when it is first asked for (a loadout that fills
// every slot needs none) and is the same object from then on.
class CharacterInitialEquipment {
public:
    // A unit without an initial Myset row has no default piece (logged).
    explicit CharacterInitialEquipment(int32_t unitId);

    // The default piece of the slot, or null when the slot has none.
    std::shared_ptr<IUserEquipment> GetUserEquipment(EquipmentSlot slot) const;

private:
    // The master id of the slot's default piece; 0 for none.
    int32_t MasterIdOf(EquipmentSlot slot) const;

    std::shared_ptr<const UnitInitialMysetDefs::Data> m_row;
    mutable std::array<std::shared_ptr<IUserEquipment>, 10> m_equipment;
};

} // namespace GameLogic
