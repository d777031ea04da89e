/*
 * Checks a loadout against the user's bag and writes 0 into each slot that fails. The bag is read
 * once, then every filled slot is looked up in it by kind and serial. One event closes the pass.
 */
#include "gameplay/commands/account/CmdCheckUnavailableEquipment.h"

#include "gamedata/StorageType.h"
#include "gamedata/UserData.h"
#include "gamedata/master/KindInformation.h"
#include "gamedata/user/equipment/IEquipmentExtension.h"
#include "gamedata/user/equipment/IHasUserEquipmentParameters.h"
#include "gamedata/user/equipment/IUserEquipment.h"
#include "gameplay/Binder.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdCheckUnavailableEquipment::executeRoutine() {
    if (m_equipmentParameters) ExecuteStatic(*m_equipmentParameters);
    co_return;
}

std::shared_ptr<IUserEquipment> CmdCheckUnavailableEquipment::GetEquipment(
    const std::vector<std::shared_ptr<IUserEquipment>>& list, EquipmentSlot slot, int32_t dropCount) {
    // The kind is compared along with the serial, so an armour piece with serial 5 is not taken
    // for the weapon with serial 5.
    const KindInformation::Kind kind =
        slot == EquipmentSlot::Weapon ? KindInformation::Kind::Weapon : KindInformation::Kind::Armor;
    for (const auto& piece : list)
        if (piece && piece->GetKind() == kind && piece->GetDropCount() == dropCount) return piece;
    return nullptr;
}

void CmdCheckUnavailableEquipment::ExecuteStatic(IHasUserEquipmentParameters& iEquipmentParameters) {
    const int32_t unitId = iEquipmentParameters.GetUnitId();
    UserData* user = Binder::UserData();
    // Without user data the bag is empty, so every filled slot counts as missing its piece.
    const std::vector<std::shared_ptr<IUserEquipment>> bag =
        user ? user->GetUserEquipmentList(StorageType::Bag) : std::vector<std::shared_ptr<IUserEquipment>>{};
    bool removed = false;
    for (const auto& [slot, dropCount] : iEquipmentParameters.GetEquipmentDic()) {
        if (dropCount == 0) continue;
        const std::shared_ptr<IUserEquipment> piece = GetEquipment(bag, slot, dropCount);
        // The null test must come first, as the other two checks use the piece.
        if (!piece || !piece->IsEquipable(unitId) || !IEquipmentExtension::CanEquip(*piece, slot)) {
            iEquipmentParameters.SetEquipment(slot, 0);
            removed = true;
        }
    }
    // Sent even when nothing was emptied; the flag tells listeners which case it was.
    if (IEventBus* bus = Binder::EventBus()) bus->ForceRemoveEquipped(removed);
}

} // namespace GameLogic
