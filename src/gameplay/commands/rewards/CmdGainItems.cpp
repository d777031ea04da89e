/*
 * Credits an item to the user's data where the item has a stored count here, and announces the
 * gain to the event bus. The item id alone decides which path is taken; the character serves only
 * the event.
 */
#include "gameplay/commands/rewards/CmdGainItems.h"

#include <climits>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "gamedata/UserData.h"
#include "gamedata/user/items/ConsumableItemUtility.h"
#include "gamedata/user/items/UserItem.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/characters/PrimaryPlayerCharacter.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

using ItemId = ConsumableItemUtility::ItemId;

void AddRecoveryMedicine(int amount) {
    UserData* user = Binder::UserData();
    UserItem* items = user ? user->UserItems : nullptr;
    if (!items) {
        engine::Log::Error("CmdGainItems: no item table");
        return;
    }
    constexpr int32_t id = static_cast<int32_t>(ItemId::RecoveryMedicine);
    auto row = items->GetData(id, true);
    if (!row) {
        // Not yet in a reply: kept in a new row, so that the gain is not lost.
        row = std::make_shared<UserItemDefs::Data>();
        row->ItemId = id;
        items->AddData(row);
    }
    // Added in 64 bits and then clamped, because the 32-bit sum could overflow: 2147483600 + 100
    // stays at 2147483647. A negative amount lowers the count, possibly below zero.
    const long long sum = static_cast<long long>(row->Amount) + amount;
    row->Amount = static_cast<int32_t>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

} // namespace

// Shorthand for one piece of the item for the primary player character.
CmdGainItems::CmdGainItems(int itemId) : CmdGainItems(PrimaryPlayerCharacter(), itemId, 1) {}

engine::Routine CmdGainItems::executeRoutine() {
    ExecuteStatic(m_character, m_itemId, m_amount);
    co_return;
}

void CmdGainItems::ExecuteStatic(ICharacterInstance* character, int itemId, int amount) {
    switch (static_cast<ItemId>(itemId)) {
    case ItemId::RecoveryMedicine: AddRecoveryMedicine(amount); break;
    // These three are known but change no count here; they are only announced.
    case ItemId::RevivalMedicine:
    case ItemId::RareEnemySummonTicket:
    case ItemId::SkillResetTicket: break;
    default: engine::Log::Error("Unsupported itemId: " + std::to_string(itemId)); break;
    }
    // Reached on every path, also after an unsupported id or a missing item table, so the event
    // does not prove that a count was raised.
    if (IEventBus* bus = Binder::EventBus()) bus->ItemsGained(character, itemId, amount);
}

} // namespace GameLogic
