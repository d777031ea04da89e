/*
 * Supplies the armour side of an owned piece: its master row, and the category, type, icon and
 * resource id read from that row. Each getter fetches the row through GetArmorMaster and has its
 * own fallback when there is none.
 */
#include "gamedata/user/equipment/UserArmor.h"

#include "gamedata/AbstractUserImpl.h"

namespace GameLogic {

// The value is computed in the body because it needs ArmorId, Rarity and Level set, and because
// GetMaster is virtual: during the base constructor the override here would not be reached yet.
UserArmorDefs::Data::Data(int32_t armorId, int32_t rarity, int32_t level)
    : UserEquipmentRow(rarity, level), ArmorId(armorId) {
    CalcLevelUpValue();
}

const ArmorDefs::Data* UserArmorDefs::Data::GetArmorMaster() const { return m_master.Get(ArmorId); }

EquipmentCategory UserArmorDefs::Data::GetEquipmentCategory() const {
    const ArmorDefs::Data* master = GetArmorMaster();
    return master ? master->GetEquipmentCategory() : EquipmentCategory::UNSPECIFIED;
}

ArmorEnums::Type UserArmorDefs::Data::GetArmorType() const {
    const ArmorDefs::Data* master = GetArmorMaster();
    return master ? master->GetArmorType() : ArmorEnums::Type::None;
}

bool UserArmorDefs::Data::IsFinger() const { return GetArmorType() == ArmorEnums::Type::Finger; }

std::string UserArmorDefs::Data::GetIconName() const {
    const ArmorDefs::Data* master = GetArmorMaster();
    return master ? master->GetIconName() : std::string();
}

std::string UserArmorDefs::Data::GetIconPath() const {
    const ArmorDefs::Data* master = GetArmorMaster();
    return master ? master->GetIconPath() : std::string();
}

int32_t UserArmorDefs::Data::GetResourceId() const {
    const ArmorDefs::Data* master = GetArmorMaster();
    return master ? master->GetResourceId() : 0;
}

UserArmor::RowList UserArmor::GetList(StorageType storage) const {
    // Inside the lambda, row.StorageType is the row's field, while storage is the requested value.
    return RowsWhere([&](const Data& row) { return row.StorageType == storage; });
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserArmor, GameLogic::UserArmorDefs::Data, int32_t);
