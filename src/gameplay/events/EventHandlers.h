#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "gameplay/events/EventHandler.h"

namespace GameLogic {

// The subscribers of one event, in subscription order. A raise calls the list as it was when
// the raise began: a handler that subscribes or unsubscribes during the raise (itself or
// another) changes the next raise, not this one, so every handler of the raise runs exactly
// once. The list is copied only when it changes while a raise holds it.
template <class... Args>
class EventHandlers {
public:
    using Handler = EventHandler<Args...>;

    // Appends; a handler subscribed twice is called twice.
    void Subscribe(const Handler& handler) {
        if (!handler) return;
        Writable().push_back(handler);
    }

    // Removes the most recent registration equal to the handler; nothing when there is none.
    void Unsubscribe(const Handler& handler) {
        if (!m_list) return;
        auto found = std::find(m_list->rbegin(), m_list->rend(), handler);
        if (found == m_list->rend()) return;
        const auto index = static_cast<size_t>(std::distance(found, m_list->rend()) - 1);
        std::vector<Handler>& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void Raise(Args... args) const {
        if (!m_list || m_list->empty()) return;
        const std::shared_ptr<const std::vector<Handler>> held = m_list;
        for (const Handler& h : *held) h(args...);
    }

    bool Empty() const { return !m_list || m_list->empty(); }
    size_t Count() const { return m_list ? m_list->size() : 0; }

private:
    std::vector<Handler>& Writable() {
        if (!m_list) m_list = std::make_shared<std::vector<Handler>>();
        else if (m_list.use_count() > 1) m_list = std::make_shared<std::vector<Handler>>(*m_list);
        return *m_list;
    }

    std::shared_ptr<std::vector<Handler>> m_list;
};

// The list type of a handler type: HandlerList<Events::CharacterSpawned>.
template <class Handler>
struct HandlerListOf;
template <class... Args>
struct HandlerListOf<EventHandler<Args...>> {
    using type = EventHandlers<Args...>;
};
template <class Handler>
using HandlerList = typename HandlerListOf<Handler>::type;

} // namespace GameLogic
