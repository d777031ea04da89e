/*
 * Retires a character in a fixed order: listeners are told, the lists let go of it, and the pool
 * takes it back. The lists may own the last reference, so one is carried over to the end of the
 * call. A missing state, room, bus or pool skips just its own step.
 */
#include "gameplay/commands/characters/CmdDestroyCharacter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {
namespace {

// Removes the character from the list, handing back the list's hold on it.
std::shared_ptr<ICharacterInstance> TakeOut(std::vector<std::shared_ptr<ICharacterInstance>>& list,
                                            const ICharacterInstance* character) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& held) { return held.get() == character; });
    if (it == list.end()) return nullptr;
    // Moved out before the erase, which would otherwise drop the list's reference and could
    // destroy the character.
    std::shared_ptr<ICharacterInstance> held = std::move(*it);
    list.erase(it);
    return held;
}

} // namespace

engine::Routine CmdDestroyCharacter::executeRoutine() {
    ExecuteStatic(m_character);
    co_return;
}

void CmdDestroyCharacter::ExecuteStatic(ICharacterInstance* character) {
    if (!character) return;
    // Raised while the character is still in its lists and not yet returned to the pool, so
    // listeners can still look it up.
    if (IEventBus* bus = Binder::EventBus()) bus->CharacterPreDestroyed(character);

    // Held until it is back in the pool, whichever list held it last.
    std::shared_ptr<ICharacterInstance> held;
    GameState* state = Binder::GameState();
    IRoom* room = state && state->ActiveDungeon ? state->ActiveDungeon->ActiveRoom() : nullptr;
    if (room) held = TakeOut(room->ActiveCharacters(), character);
    // The hold is replaced only when the persistent list had the character; assigning a null
    // result would drop the hold taken from the room.
    if (state && character->IsPersistent())
        if (auto persistent = TakeOut(state->PersistentCharacters, character)) held = std::move(persistent);

    if (auto* pool = Binder::CharacterPool()) pool->returnObject(character);
}

} // namespace GameLogic
