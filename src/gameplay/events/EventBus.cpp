/*
 * Implements the parts of the bus that are not generated by macros: the two ways to raise a kill,
 * and the refresh run before some skill events. Direct and queued kills reach the same handler
 * list, the queued ones through a routine that OnEnable starts and OnDisable stops.
 */
#include "gameplay/events/EventBus.h"

#include "gamedata/UserData.h"
#include "gamedata/user/equipment/UserDungeonEquipment.h"
#include "gameplay/Binder.h"
#include "gameplay/events/Stopwatch.h"

namespace GameLogic {

EventBus::EventBus() : m_frameTimer(std::make_shared<Stopwatch>()) {}

// The delivery routine walks the kill-handler list through a cursor registered with it; the
// routine must end before the list is destroyed.
EventBus::~EventBus() { StopRoutine(m_deliveryRoutine); }

void EventBus::SetFrameStopwatch(std::shared_ptr<IStopwatch> stopwatch) {
    m_frameTimer = stopwatch ? std::move(stopwatch) : std::make_shared<Stopwatch>();
}

void EventBus::OnEnable() { m_deliveryRoutine = StartRoutine(DeliverQueuedEvents()); }

void EventBus::OnDisable() {
    StopRoutine(m_deliveryRoutine);
    m_deliveryRoutine.Clear();
    // The stopped routine can no longer reset the flag itself. Kills still in the queue stay there
    // until the bus is enabled again.
    m_processingQueuedEvents = false;
}

void EventBus::CharacterKilled_Direct(ICharacterInstance* target, ICharacterInstance* killer) {
    CharacterKilledHandlers::Cursor cursor(m_onCharacterKilledHandlers);
    while (auto handler = cursor.Next()) (*handler)(target, killer);
}

void EventBus::CharacterKilled_Queued(ICharacterInstance* target, ICharacterInstance* killer) {
    // Only pointers are stored, so both characters must still exist when the kill is delivered.
    m_queuedEvents.emplace_back(&m_onCharacterKilledHandlers, target, killer);
}

engine::Routine EventBus::DeliverQueuedEvents() {
    for (;;) {
        // Most frames queue nothing: the clock is read only for a frame that delivers.
        if (!m_queuedEvents.empty()) m_frameTimer->Restart();
        while (!m_queuedEvents.empty()) {
            m_processingQueuedEvents = true;
            const QueuedEvent_CharacterKilled record = m_queuedEvents.front();
            // Taken off before its handlers run; a kill they queue goes to the back and is
            // delivered by this same loop.
            m_queuedEvents.pop_front();
            CharacterKilledHandlers::Cursor cursor(*record.Handlers);
            while (auto handler = cursor.Next()) {
                record.dispatch(*handler);
                // Checked after each handler, with the time shared by all kills of the frame: at 2
                // ms the next handler still runs, at 3 ms it waits for the next frame.
                if (m_frameTimer->ElapsedMilliseconds() > MS_PER_FRAME_LIMIT) {
                    co_await engine::NextFrame{};
                    m_frameTimer->Restart();
                }
            }
        }
        m_processingQueuedEvents = false;
        co_await engine::NextFrame{};
    }
}

void EventBus::UpdateRunEquipmentActiveSkills() {
    const UserData* user = Binder::UserData();
    // Without user data there is nothing to refresh, and the event itself is still raised by the
    // caller.
    if (!user || !user->UserDungeonEquipments) return;
    for (const auto& row : user->UserDungeonEquipments->GetList())
        if (row) row->UpdateActiveSkill();
}

} // namespace GameLogic
