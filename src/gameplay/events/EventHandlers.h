#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "gameplay/events/EventHandler.h"

namespace GameLogic {

// The subscribers of one event, in subscription order. A raise calls the list as it was when
// the raise began: a handler that subscribes or unsubscribes during the raise (itself or
// another) changes the next raise, not this one, so every handler of the raise runs exactly
// once. The list is copied only when it changes while a raise walks it (the walked one is kept
// until the outermost raise ends), so a raise itself costs no allocation and no atomic count.
// A handler may destroy the owner of the list during a raise: the raises under way then finish
// on the lists they began with, which they keep alive, and touch the destroyed list no more.
template <class... Args> class EventHandlers {
public:
    using Handler = EventHandler<Args...>;

    EventHandlers() = default;
    // Raises under way point at the list: it is neither copied nor moved.
    EventHandlers(const EventHandlers&) = delete;
    EventHandlers& operator=(const EventHandlers&) = delete;

    ~EventHandlers() {
        if (!m_walk) return;
        Walk* outermost = m_walk;
        for (Walk* r = m_walk; r; r = r->outer) {
            r->owner = nullptr;
            outermost = r;
        }
        // Moving a vector keeps its elements where they are, so the walks go on undisturbed.
        outermost->kept = std::make_unique<std::vector<std::vector<Handler>>>(std::move(m_retired));
        outermost->kept->push_back(std::move(m_list));
    }

    // Appends; a handler subscribed twice is called twice.
    void Subscribe(const Handler& handler) {
        if (!handler) return;
        Writable().push_back(handler);
    }

    // Removes the most recent registration equal to the handler; nothing when there is none.
    void Unsubscribe(const Handler& handler) {
        auto found = std::find(m_list.rbegin(), m_list.rend(), handler);
        if (found == m_list.rend()) return;
        const auto index = static_cast<size_t>(std::distance(found, m_list.rend()) - 1);
        std::vector<Handler>& list = Writable();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void Raise(Args... args) const {
        if (m_list.empty()) return;
        const Handler* const begin = m_list.data();
        const Handler* const end = begin + m_list.size();
        Walk walk(this);
        for (const Handler* h = begin; h != end; ++h) (*h)(args...);
    }

    bool Empty() const { return m_list.empty(); }
    size_t Count() const { return m_list.size(); }

private:
    // One raise under way, innermost first; it outlives the list's owner when a handler
    // destroys it.
    struct Walk {
        explicit Walk(const EventHandlers* list) : owner(list), outer(list->m_walk) {
            list->m_walk = this;
            list->m_walked = true;
        }
        ~Walk() {
            if (!owner) return;
            owner->m_walk = outer;
            if (outer) return;
            owner->m_retired.clear();
            owner->m_walked = false;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

        const EventHandlers* owner;
        Walk* outer;
        // The lists of a destroyed owner, freed when the outermost raise ends.
        std::unique_ptr<std::vector<std::vector<Handler>>> kept;
    };

    std::vector<Handler>& Writable() {
        if (m_walked) {
            std::vector<Handler> copy = m_list;
            m_retired.push_back(std::move(m_list));
            m_list = std::move(copy);
            m_walked = false;
        }
        return m_list;
    }

    std::vector<Handler> m_list;
    // Lists replaced while a raise walked them, kept until the outermost raise ends.
    mutable std::vector<std::vector<Handler>> m_retired;
    mutable Walk* m_walk = nullptr;
    // Some raise under way walks m_list as it is.
    mutable bool m_walked = false;
};

// The list type of a handler type: HandlerList<Events::CharacterSpawned>.
template <class Handler> struct HandlerListOf;
template <class... Args> struct HandlerListOf<EventHandler<Args...>> { using type = EventHandlers<Args...>; };
template <class Handler> using HandlerList = typename HandlerListOf<Handler>::type;

} // namespace GameLogic
