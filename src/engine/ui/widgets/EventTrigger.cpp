#include "engine/ui/widgets/EventTrigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::Add(EventTriggerType type) {
    m_triggers.emplace_back();
    m_triggers.back().eventID = type;
    return m_triggers.back();
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& data) {
    // By index: a callback may add entries.
    for (size_t i = 0; i < m_triggers.size(); ++i)
        if (m_triggers[i].eventID == type) m_triggers[i].callback.Invoke(data);
}

} // namespace engine
