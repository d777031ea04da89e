/*
 * Answers questions about a piece that is known only by kind and id, by looking up its master row
 * and forwarding to it. GetMaster picks the table, and the forwarding getters replace a null row
 * with a neutral value. Name and description take another path, through ItemUtility.
 */
#include "gamedata/user/equipment/UniqueEquipment.h"

#include "gamedata/user/items/ItemUtility.h"

namespace GameLogic {

const IEquipment* UniqueEquipment::GetMaster() const {
    // Any kind other than Weapon is looked up as armour, so a default Kind of 0 also searches the
    // armour rows with EquipmentId.
    if (GetKind() == KindInformation::Kind::Weapon) {
        return m_weapon.Get(EquipmentId);
    }
    return m_armor.Get(EquipmentId);
}

std::string UniqueEquipment::GetDescription() const { return ItemUtility::GetDescription(Kind, EquipmentId); }

std::string UniqueEquipment::GetName() const { return ItemUtility::GetName(Kind, EquipmentId); }

double UniqueEquipment::GetValue() const {
    const IEquipment* master = GetMaster();
    return master ? master->GetValue() : 0.0;
}

std::string UniqueEquipment::GetResourcePath() const {
    const IEquipment* master = GetMaster();
    return master ? master->GetResourcePath() : std::string();
}

EquipmentCategory UniqueEquipment::GetEquipmentCategory() const {
    const IEquipment* master = GetMaster();
    return master ? master->GetEquipmentCategory() : EquipmentCategory::UNSPECIFIED;
}

ArmorEnums::Type UniqueEquipment::GetArmorType() const {
    const IEquipment* master = GetMaster();
    return master ? master->GetArmorType() : ArmorEnums::Type::None;
}

bool UniqueEquipment::IsEquipable(int32_t unitId) const {
    const IEquipment* master = GetMaster();
    return master && master->IsEquipable(unitId);
}

// Without a master row the type is None, so this is false.
bool UniqueEquipment::IsFinger() const { return GetArmorType() == ArmorEnums::Type::Finger; }

std::string UniqueEquipment::GetTypeIconName() const {
    const IEquipment* master = GetMaster();
    return master ? master->GetTypeIconName() : std::string();
}

} // namespace GameLogic
