#pragma once
#include <any>

#include "gameplay/events/QueuedEventHandlers.h"

namespace App {

// One event waiting for delivery: the event's live handler list (not a copy, so the handlers
// are those registered at delivery time) and its arguments, which each concrete record holds
// typed and passes on in dispatch.
template <class Handler> class QueuedEventData {
public:
    explicit QueuedEventData(QueuedEventHandlers<Handler>* handlers) : Handlers(handlers) {}
    virtual ~QueuedEventData() = default;

    // Calls one handler with the record's arguments.
    virtual void dispatch(const Handler& handler) const = 0;

    QueuedEventHandlers<Handler>* Handlers;
    // The arguments past the two a concrete record holds typed; the character-killed event
    // leaves them empty.
    std::any Param3;
    std::any Param4;
};

} // namespace App
