#pragma once
#include <optional>

#include "gameplay/events/Events.h"

namespace GameLogic {

// The logic event bus. For each event: subscribe (appends; a handler subscribed twice is
// called twice), unsubscribe (removes the most recent equal registration) and the raise
// operation named after the event, which calls the handlers at once, in subscription order.
// The character-killed event keeps its handlers in a plain list (unsubscribing removes every
// equal registration) and is raised either at once or queued for the per-frame delivery.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    // Queued character kills are still being delivered.
    virtual bool ProcessingQueuedEvents() const = 0;

#define GAMELOGIC_EVENT_SLOTS(Name, Handler, Parameters, Arguments) \
    virtual void Subscribe##Name(const Events::Handler& handler) = 0; \
    virtual void Unsubscribe##Name(const Events::Handler& handler) = 0; \
    virtual void Name Parameters = 0;
#define GAMELOGIC_KILL_EVENT_SLOTS(Name, Handler, Parameters, Arguments) \
    virtual void Subscribe##Name(const Events::Handler& handler) = 0; \
    virtual void Unsubscribe##Name(const Events::Handler& handler) = 0; \
    virtual void Name##_Direct Parameters = 0; \
    virtual void Name##_Queued Parameters = 0;
    GAMELOGIC_EVENTS(GAMELOGIC_EVENT_SLOTS, GAMELOGIC_EVENT_SLOTS, GAMELOGIC_KILL_EVENT_SLOTS)
#undef GAMELOGIC_EVENT_SLOTS
#undef GAMELOGIC_KILL_EVENT_SLOTS
};

} // namespace GameLogic
