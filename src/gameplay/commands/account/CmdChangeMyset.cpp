/*
 * Edits one Myset row of the user data, then announces the swap on the event bus. Pieces are
 * compared by serial, with 0 standing for an empty slot. A missing row or piece is logged and
 * leaves everything as it was.
 */
#include "gameplay/commands/account/CmdChangeMyset.h"

#include <string>

#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gamedata/user/equipment/IUserEquipment.h"
#include "gamedata/user/UserMyset.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/account/CmdEquip.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdChangeMyset::executeRoutine() {
    ExecuteStatic(m_targetUserMysetId, m_targetSlot, m_equipment);
    co_return;
}

void CmdChangeMyset::ExecuteStatic(int32_t targetUserMysetId, EquipmentSlot targetSlot,
                                   const std::shared_ptr<IUserEquipment>& equipment) {
    UserData* user = Binder::UserData();
    auto row = user && user->UserMysets ? user->UserMysets->GetData(targetUserMysetId, true) : nullptr;
    if (!row) {
        engine::Log::Error("CmdChangeMyset: no Myset " + std::to_string(targetUserMysetId));
        return;
    }
    if (!equipment) {
        engine::Log::Error("CmdChangeMyset: no piece to put into Myset " + std::to_string(targetUserMysetId));
        return;
    }
    const int32_t serial = equipment->GetDropCount();
    const EquipmentDic held = row->GetEquipmentDic();
    // Returning here also leaves NeedUpdate alone and raises no event.
    if (held.Get(targetSlot) == serial) return;
    // Read before the slot is overwritten, since the event needs the old piece.
    const std::shared_ptr<IUserEquipment> replaced = row->GetEquipment(targetSlot, false);
    if (equipment->IsFinger()) {
        const EquipmentSlot other = CmdEquip::OtherFinger(targetSlot);
        // Ring 7 on the left finger, now put on the right: the left slot becomes 0 first, so
        // serial 7 is never in both.
        if (held.Get(other) == serial) row->SetEquipment(other, 0);
    }
    row->SetEquipment(targetSlot, *equipment);
    row->NeedUpdate = true;
    if (IEventBus* bus = Binder::EventBus()) bus->EquippedFromMyset(equipment.get(), replaced.get());
}

} // namespace GameLogic
