/*
 * Turns a unit's initial Myset row into default pieces on demand. The constructor looks the row up
 * once and reports an empty Head or Body; after that MasterIdOf maps a slot to a master id and
 * GetUserEquipment makes the piece for it. A missing row, an empty field and an unlisted slot all
 * become id 0, and so a null piece.
 */
#include "gamedata/stats/CharacterInitialEquipment.h"

#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/stats/MissingEquipmentLog.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"

namespace GameLogic {

CharacterInitialEquipment::CharacterInitialEquipment(int32_t unitId) {
    const Master* master = detail::RegisteredMaster();
    const UnitInitialMyset* table = master ? master->GetTable<UnitInitialMyset>() : nullptr;
    m_row = table ? table->GetData(unitId) : nullptr;
    if (!m_row) {
        engine::Log::Error("CharacterInitialEquipment: no initial Myset of the unit " + std::to_string(unitId));
        return;
    }
    for (auto slot : {EquipmentSlot::Head, EquipmentSlot::Body}) {
        // The serial is 0 because there is no piece to take one from.
        if (MasterIdOf(slot) == 0) LogMissingEquipment(slot, 0);
    }
}

int32_t CharacterInitialEquipment::MasterIdOf(EquipmentSlot slot) const {
    if (!m_row) return 0;
    // The row's armour fields are in the order Head, Body, Arm, Waist, Leg, Neck, right and left
    // finger, which is not the slot order.
    switch (slot) {
    case EquipmentSlot::Weapon: return m_row->WeaponId;
    case EquipmentSlot::Head: return m_row->ArmorId1;
    case EquipmentSlot::Body: return m_row->ArmorId2;
    case EquipmentSlot::Arm: return m_row->ArmorId3;
    case EquipmentSlot::Waist: return m_row->ArmorId4;
    case EquipmentSlot::Leg: return m_row->ArmorId5;
    case EquipmentSlot::Neck: return m_row->ArmorId6;
    case EquipmentSlot::FingerRight: return m_row->ArmorId7;
    case EquipmentSlot::FingerLeft: return m_row->ArmorId8;
    default: return 0;
    }
}

std::shared_ptr<IUserEquipment> CharacterInitialEquipment::GetUserEquipment(EquipmentSlot slot) const {
    const int32_t id = MasterIdOf(slot);
    // Unlisted slot values leave here, before the slot is used as an index into the ten-place
    // array.
    if (id == 0) {
        return nullptr;
    }
    // This is a reference into the mutable array, so a piece made below is still there at the next
    // call although the method is const.
    auto& piece = m_equipment[static_cast<size_t>(slot)];
    if (!piece) {
        if (slot == EquipmentSlot::Weapon) {
            piece = std::make_shared<UserWeaponDefs::Data>(id, 1, 1);
        } else {
            piece = std::make_shared<UserArmorDefs::Data>(id, 1, 1);
        }
    }
    return piece;
}

} // namespace GameLogic
