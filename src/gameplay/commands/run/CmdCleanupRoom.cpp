#include "gameplay/commands/run/CmdCleanupRoom.h"

#include "engine/Log.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IDeathSystem.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

engine::Routine CmdCleanupRoom::executeRoutine() {
    if (!m_room) {
        engine::Log::Error("CmdCleanupRoom: no room");
        co_return;
    }
    m_room->destroyAllDungeonBoosts();
    // Shots in the air would otherwise fly on into the next floor's level.
    m_room->destroyAllProjectiles();
    // Kills still being delivered would otherwise reach handlers after the room is gone.
    while (IEventBus* bus = Binder::EventBus()) {
        if (!bus->ProcessingQueuedEvents()) break;
        co_await engine::NextFrame{};
    }
    if (IDeathSystem* death = Binder::DeathSystem()) death->killAllNonPersistentCharacters(true);
    while (IDeathSystem* death = Binder::DeathSystem()) {
        if (death->allQueuedCharactersDestroyed()) break;
        co_await engine::NextFrame{};
    }
    m_room->resetFloorFlags();
    if (!m_seamlessTransition) m_room->detach();
    co_await engine::NextFrame{};
}

} // namespace GameLogic
