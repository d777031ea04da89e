/*
 * Answers questions about an owned weapon from its master row, found by WeaponId through the row's
 * own cache, and gives an empty or zero answer when there is no such row. The table side adds a
 * filter of the owned rows by storage.
 */
#include "gamedata/user/equipment/UserWeapon.h"

#include "gamedata/AbstractUserImpl.h"

namespace GameLogic {

UserWeaponDefs::Data::Data(int32_t weaponId, int32_t rarity, int32_t level)
    : UserEquipmentRow(rarity, level), WeaponId(weaponId) {
    // Must run here and not in the base constructor: the value needs the master row, and neither
    // WeaponId nor this class's GetMaster is in place until the base part is built.
    CalcLevelUpValue();
}

const WeaponDefs::Data* UserWeaponDefs::Data::GetWeaponMaster() const { return m_master.Get(WeaponId); }

WeaponDefs::Type UserWeaponDefs::Data::GetWeaponType() const {
    const WeaponDefs::Data* master = GetWeaponMaster();
    return master ? master->GetWeaponType() : WeaponDefs::Type{};
}

std::string UserWeaponDefs::Data::GetIconName() const {
    const WeaponDefs::Data* master = GetWeaponMaster();
    return master ? master->GetIconName() : std::string();
}

std::string UserWeaponDefs::Data::GetIconPath() const {
    const WeaponDefs::Data* master = GetWeaponMaster();
    return master ? master->GetIconPath() : std::string();
}

int32_t UserWeaponDefs::Data::GetResourceId() const {
    const WeaponDefs::Data* master = GetWeaponMaster();
    return master ? master->GetResourceId() : 0;
}

UserWeapon::RowList UserWeapon::GetList(StorageType storage) const {
    return RowsWhere([&](const Data& row) { return row.StorageType == storage; });
}

} // namespace GameLogic

GAMEDATA_USER_TABLE_INSTANCE(GameLogic::UserWeapon, GameLogic::UserWeaponDefs::Data, int32_t);
