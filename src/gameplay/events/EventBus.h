#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "gameplay/events/EventHandlers.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/events/IStopwatch.h"
#include "gameplay/events/QueuedEventData.h"
#include "gameplay/events/QueuedEventHandlers.h"

namespace GameLogic {

// The logic event bus: one for the whole application, a component on an object kept across
// scene loads. Every event is delivered synchronously, except that a character kill may be
// queued; queued kills are delivered by a per-frame routine (running while the bus is enabled)
// that stops calling handlers for the frame once more than MS_PER_FRAME_LIMIT whole
// milliseconds have passed, and goes on with the next handler in the next frame.
class EventBus final : public engine::Component, public IEventBus {
public:
    static constexpr int64_t MS_PER_FRAME_LIMIT = 2;

    using CharacterKilledHandlers = App::QueuedEventHandlers<Events::CharacterKilled>;

    // A queued kill: the bus's live kill-handler list, the killed character and the killer.
    class QueuedEvent_CharacterKilled final : public App::QueuedEventData<Events::CharacterKilled> {
    public:
        QueuedEvent_CharacterKilled(CharacterKilledHandlers* handlers, ICharacterInstance* target,
                                    ICharacterInstance* killer)
            : QueuedEventData(handlers), Param1(target), Param2(killer) {}
        void dispatch(const Events::CharacterKilled& handler) const override { handler(Param1, Param2); }

        ICharacterInstance* Param1;
        ICharacterInstance* Param2;
    };

    EventBus();
    ~EventBus() override;

    // The stopwatch that measures a frame's delivery (the monotonic clock unless replaced).
    void SetFrameStopwatch(std::shared_ptr<IStopwatch> stopwatch);

    bool ProcessingQueuedEvents() const override { return m_processingQueuedEvents; }
    size_t QueuedEventCount() const { return m_queuedEvents.size(); }
    const CharacterKilledHandlers& CharacterKilledHandlerList() const { return m_onCharacterKilledHandlers; }

#define GAMELOGIC_EVENT_METHODS(Name, Handler, Parameters, Arguments) \
    void Subscribe##Name(const Events::Handler& handler) override { On##Name.Subscribe(handler); } \
    void Unsubscribe##Name(const Events::Handler& handler) override { On##Name.Unsubscribe(handler); } \
    void Name Parameters override { On##Name.Raise Arguments; }
#define GAMELOGIC_REFRESH_EVENT_METHODS(Name, Handler, Parameters, Arguments) \
    void Subscribe##Name(const Events::Handler& handler) override { On##Name.Subscribe(handler); } \
    void Unsubscribe##Name(const Events::Handler& handler) override { On##Name.Unsubscribe(handler); } \
    void Name Parameters override { \
        UpdateRunEquipmentActiveSkills(); \
        On##Name.Raise Arguments; \
    }
#define GAMELOGIC_KILL_EVENT_METHODS(Name, Handler, Parameters, Arguments) \
    void Subscribe##Name(const Events::Handler& handler) override { m_on##Name##Handlers.Register(handler); } \
    void Unsubscribe##Name(const Events::Handler& handler) override { m_on##Name##Handlers.Unregister(handler); } \
    void Name##_Direct Parameters override; \
    void Name##_Queued Parameters override;
    GAMELOGIC_EVENTS(GAMELOGIC_EVENT_METHODS, GAMELOGIC_REFRESH_EVENT_METHODS, GAMELOGIC_KILL_EVENT_METHODS)
#undef GAMELOGIC_EVENT_METHODS
#undef GAMELOGIC_REFRESH_EVENT_METHODS
#undef GAMELOGIC_KILL_EVENT_METHODS

    // One handler list per event but the kill, named On plus the event's name.
#define GAMELOGIC_EVENT_LIST(Name, Handler, Parameters, Arguments) HandlerList<Events::Handler> On##Name;
#define GAMELOGIC_NO_LIST(Name, Handler, Parameters, Arguments)
    GAMELOGIC_EVENTS(GAMELOGIC_EVENT_LIST, GAMELOGIC_EVENT_LIST, GAMELOGIC_NO_LIST)
#undef GAMELOGIC_EVENT_LIST
#undef GAMELOGIC_NO_LIST

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DeliverQueuedEvents();
    // The run-equipment rows refresh their active skills before the skill events are heard.
    static void UpdateRunEquipmentActiveSkills();

    CharacterKilledHandlers m_onCharacterKilledHandlers;
    std::deque<QueuedEvent_CharacterKilled> m_queuedEvents;
    std::shared_ptr<IStopwatch> m_frameTimer;
    engine::RoutineHandle m_deliveryRoutine;
    bool m_processingQueuedEvents = false;
};

} // namespace GameLogic
