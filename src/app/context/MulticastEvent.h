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
        return id;
    }
    // Unknown ids (already unsubscribed, or 0) are ignored.
    void Unsubscribe(Id id) {
        auto& list = m_handlers;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->live = false;
                list.erase(it);
                return;
            }
        }
    }
    bool HasSubscribers() const { return !m_handlers.empty(); }
    size_t Count() const { return m_handlers.size(); }

    void Invoke(Args... args) const {
        if (m_handlers.empty()) return;
        const auto snapshot = m_handlers; // handlers may change the list while it runs
        for (const auto& entry : snapshot)
            if (entry->live && entry->handler) entry->handler(args...);
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool live; // cleared on unsubscribe, so a raise under way skips it
    };
    // Held by pointer so that a raise under way keeps a handler alive while it runs.
    std::vector<std::shared_ptr<Entry>> m_handlers;
    Id m_lastId = 0;
};

} // namespace App
