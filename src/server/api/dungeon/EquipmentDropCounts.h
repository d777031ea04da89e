#pragma once
#include <span>
#include <string>

#include "gamedata/user/equipment/IUserEquipment.h"

namespace Api {

// The drop-count lists the storage requests send: the weapons' and the armour pieces' drop
// counts, each in the order given, joined by "," (empty when no piece of that kind is given).
class EquipmentDropCounts {
public:
    explicit EquipmentDropCounts(std::span<const GameLogic::IUserEquipment* const> pieces);

    const std::string& Weapons() const { return m_weapons; }
    const std::string& Armors() const { return m_armors; }

private:
    std::string m_weapons;
    std::string m_armors;
};

} // namespace Api
