/*
 * Splits equipment pieces into two comma-joined lists of drop counts; weapons 5 and 9 with armour
 * 7 give "5,9" and "7".
 */
#include "server/api/dungeon/EquipmentDropCounts.h"

#include "server/api/connector/RequestField.h"

namespace Api {

EquipmentDropCounts::EquipmentDropCounts(std::span<const GameLogic::IUserEquipment* const> pieces) {
    for (const GameLogic::IUserEquipment* piece : pieces) {
        // Null entries are skipped and leave no gap in the lists.
        if (!piece) continue;
        // Any category other than Weapon lands in the armour list.
        std::string& out = piece->GetEquipmentCategory() == GameLogic::EquipmentCategory::Weapon ? m_weapons : m_armors;
        if (!out.empty()) out.push_back(',');
        out.append(RequestField::FromInteger(piece->GetDropCount()));
    }
}

} // namespace Api
