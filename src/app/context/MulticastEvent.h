#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace App {

// One event's handler field: handlers subscribe, are called in subscription order by Invoke,
// and unsubscribe by the id their subscription returned. A handler may subscribe or
// unsubscribe handlers while the event is being raised; the change applies from the next raise,
// except that a handler unsubscribed during a raise is not called later in that raise.
template <class... Args> class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    Id Subscribe(Handler handler) {
        const Id id = ++m_lastId;
        m_handlers.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        ++m_liveCount;
        return id;
    }
    // Unknown ids (already unsubscribed, or 0) are ignored.
    void Unsubscribe(Id id) {
        for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
            if ((*it)->id != id || !(*it)->live) continue;
            (*it)->live = false;
            --m_liveCount;
            // A raise under way walks the list by index: the entry goes once the raise ends.
            if (m_raising == 0) m_handlers.erase(it);
            return;
        }
    }
    bool HasSubscribers() const { return m_liveCount != 0; }
    size_t Count() const { return m_liveCount; }

    // Walks the handlers there were when the raise began, by index, so that raising allocates
    // nothing; each entry is held while its handler runs.
    void Invoke(Args... args) const {
        if (m_handlers.empty()) return;
        const size_t count = m_handlers.size();
        ++m_raising;
        for (size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = m_handlers[i];
            if (entry->live && entry->handler) entry->handler(args...);
        }
        if (--m_raising == 0 && m_liveCount != m_handlers.size())
            std::erase_if(m_handlers, [](const std::shared_ptr<Entry>& entry) { return !entry->live; });
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool live; // cleared on unsubscribe, so a raise under way skips it
    };
    // Held by pointer so that a raise under way keeps a handler alive while it runs; unsubscribed
    // entries stay in the list, not live, until the raises under way end.
    mutable std::vector<std::shared_ptr<Entry>> m_handlers;
    size_t m_liveCount = 0;
    mutable int m_raising = 0;
    Id m_lastId = 0;
};

} // namespace App
