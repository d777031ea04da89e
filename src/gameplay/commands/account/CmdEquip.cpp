/*
 * Changes what a character wears and keeps the run's equipment row in step, so both are written in
 * the same order. The row stores serials while the character holds the pieces themselves. A null
 * piece takes off whatever is in the slot.
 */
#include "gameplay/commands/account/CmdEquip.h"

#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gamedata/user/equipment/IUserEquipment.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

int32_t SerialOf(const IUserEquipment* piece) { return piece ? piece->GetDropCount() : 0; }

// Two objects with the same serial count as one piece. Two nulls are equal too, so emptying an
// empty slot ends early, while null against a piece differs.
bool SamePiece(const IUserEquipment* a, const IUserEquipment* b) {
    if (!a || !b) return a == b;
    return a->GetDropCount() == b->GetDropCount();
}

} // namespace

engine::Routine CmdEquip::executeRoutine() {
    ExecuteStatic(m_character, m_targetSlot, m_equipment);
    co_return;
}

void CmdEquip::ExecuteStatic(ICharacterInstance* character, EquipmentSlot targetSlot,
                             const std::shared_ptr<IUserEquipment>& equipment) {
    if (!character) return;
    // Kept as a shared hold, so the old piece is still alive for the event after the slot has
    // changed.
    const std::shared_ptr<IUserEquipment> replaced = character->GetEquipment(targetSlot);
    if (SamePiece(replaced.get(), equipment.get())) return;

    UserData* user = Binder::UserData();
    auto row = user ? user->GetUserDungeonEquipment() : nullptr;
    // Only logged: the character still gets the piece, and the row writes below are skipped.
    if (!row) engine::Log::Error("CmdEquip: the user has no run equipment to record the piece in");

    if (equipment && equipment->IsFinger()) {
        const EquipmentSlot other = OtherFinger(targetSlot);
        // Moving ring 7 from left to right empties the left finger before the right one is filled.
        if (SamePiece(character->GetEquipment(other).get(), equipment.get())) {
            character->SetEquipment(other, nullptr);
            // The row follows, or it would hold the ring on both fingers.
            if (row) row->SetEquipment(other, 0);
        }
    }
    character->SetEquipment(targetSlot, equipment);
    if (row) row->SetEquipment(targetSlot, SerialOf(equipment.get()));
    if (IEventBus* bus = Binder::EventBus()) bus->Equipped(character, equipment.get(), replaced.get());
}

} // namespace GameLogic
