#pragma once
#include <algorithm>
#include <optional>
#include <vector>

namespace App {

// An ordered handler list that deliveries walk by position, live: a handler registered while
// an event is being delivered is called for it when its turn comes, one unregistered before
// its turn is not. Removing an entry ahead of a walk's position moves that walk back by one,
// so no remaining handler is skipped and none is called twice.
template <class Handler> class QueuedEventHandlers {
public:
    // The position of one walk through the list: the index of the next handler to call.
    class Cursor {
    public:
        explicit Cursor(QueuedEventHandlers& list) : m_list(&list) { m_list->m_cursors.push_back(this); }
        ~Cursor() { std::erase(m_list->m_cursors, this); }
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        // The next handler (a copy, so the list may change while it runs), or nothing at the end.
        std::optional<Handler> Next() {
            const auto& d = m_list->Delegates;
            if (!d || m_next >= d->size()) return std::nullopt;
            return (*d)[m_next++];
        }

    private:
        friend class QueuedEventHandlers;
        QueuedEventHandlers* m_list;
        size_t m_next = 0;
    };

    QueuedEventHandlers() = default;
    QueuedEventHandlers(const QueuedEventHandlers&) = delete;
    QueuedEventHandlers& operator=(const QueuedEventHandlers&) = delete;

    // Absent until the first registration.
    std::optional<std::vector<Handler>> Delegates;

    void Register(const Handler& handler) {
        if (!Delegates) {
            Delegates.emplace();
            Delegates->reserve(8);
        }
        Delegates->push_back(handler);
    }

    // Removes every entry equal to the handler, scanning from the end.
    void unregister(const Handler& handler) {
        if (!Delegates) return;
        for (size_t i = Delegates->size(); i-- > 0;) {
            if (!((*Delegates)[i] == handler)) continue;
            Delegates->erase(Delegates->begin() + static_cast<std::ptrdiff_t>(i));
            for (Cursor* c : m_cursors)
                if (i < c->m_next) --c->m_next;
        }
    }

    // Clears the list when there is one.
    void unregisterAll() {
        if (!Delegates) return;
        Delegates->clear();
        for (Cursor* c : m_cursors) c->m_next = 0;
    }

    // The same under the names the logic bus uses ("register" itself is a keyword here).
    void Unregister(const Handler& handler) { unregister(handler); }
    void UnregisterAll() { unregisterAll(); }

    size_t Count() const { return Delegates ? Delegates->size() : 0; }

private:
    std::vector<Cursor*> m_cursors;
};

} // namespace App
