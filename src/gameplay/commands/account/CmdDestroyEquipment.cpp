/*
 * Uses the piece's reported kind to choose the user table that loses the row. Null pieces, absent
 * user data, an absent table and other kinds all leave the data unchanged.
 */
#include "gameplay/commands/account/CmdDestroyEquipment.h"

#include "gamedata/UserData.h"
#include "gamedata/master/KindInformation.h"
#include "gamedata/user/equipment/IUserEquipment.h"
#include "gamedata/user/equipment/UserArmor.h"
#include "gamedata/user/equipment/UserWeapon.h"
#include "gameplay/Binder.h"

namespace GameLogic {

engine::Routine CmdDestroyEquipment::executeRoutine() {
    ExecuteStatic(m_userEquipment.get());
    co_return;
}

void CmdDestroyEquipment::ExecuteStatic(const IUserEquipment* iUserEquipment) {
    UserData* user = Binder::UserData();
    if (!iUserEquipment || !user) return;
    switch (iUserEquipment->GetKind()) {
    case KindInformation::Kind::Armor:
        // The table takes its own row type, so the interface pointer is cast down; the cast gives
        // null for a piece of another class.
        if (user->UserArmors) user->UserArmors->RemoveData(dynamic_cast<const UserArmorDefs::Data*>(iUserEquipment));
        break;
    case KindInformation::Kind::Weapon:
        if (user->UserWeapons) user->UserWeapons->RemoveData(dynamic_cast<const UserWeaponDefs::Data*>(iUserEquipment));
        break;
    default: break;
    }
}

} // namespace GameLogic
