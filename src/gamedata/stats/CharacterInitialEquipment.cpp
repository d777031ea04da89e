#include "gamedata/stats/CharacterInitialEquipment.h"

#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/master/UnitInitialMyset.h"
#include "gamedata/stats/MissingEquipmentLog.h"
#include "gamedata/user/UserArmor.h"
#include "gamedata/user/UserWeapon.h"

namespace GameLogic {

CharacterInitialEquipment::CharacterInitialEquipment(int32_t unitId) {
    const Master* master = detail::RegisteredMaster();
    const UnitInitialMyset* table = master ? master->GetTable<UnitInitialMyset>() : nullptr;
    const auto row = table ? table->GetData(unitId) : nullptr;
    if (!row) {
        engine::Log::Error("CharacterInitialEquipment: no initial Myset of the unit " + std::to_string(unitId));
        return;
    }
    m_equipment[static_cast<size_t>(EquipmentSlot::Weapon)] = std::make_shared<UserWeaponDefs::Data>(row->WeaponId, 1, 1);
    // The row's armour fields are in the order Head, Body, Arm, Waist, Leg, Neck, right and left
    // finger, which is not the slot order.
    const std::pair<EquipmentSlot, int32_t> armour[] = {
        {EquipmentSlot::Head, row->ArmorId1},        {EquipmentSlot::Body, row->ArmorId2},
        {EquipmentSlot::Arm, row->ArmorId3},         {EquipmentSlot::Waist, row->ArmorId4},
        {EquipmentSlot::Leg, row->ArmorId5},         {EquipmentSlot::Neck, row->ArmorId6},
        {EquipmentSlot::FingerRight, row->ArmorId7}, {EquipmentSlot::FingerLeft, row->ArmorId8},
    };
    for (const auto& [slot, armorId] : armour) {
        if (armorId == 0) {
            LogMissingEquipment(slot, 0);
            continue;
        }
        m_equipment[static_cast<size_t>(slot)] = std::make_shared<UserArmorDefs::Data>(armorId, 1, 1);
    }
}

std::shared_ptr<IUserEquipment> CharacterInitialEquipment::GetUserEquipment(EquipmentSlot slot) const {
    const auto index = static_cast<size_t>(slot);
    return index < m_equipment.size() ? m_equipment[index] : nullptr;
}

} // namespace GameLogic
