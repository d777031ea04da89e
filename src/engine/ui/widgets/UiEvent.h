#pragma once
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

// A widget's event: listeners that came with its template (persistent: they stay) and
// listeners added at run time, which RemoveAllListeners takes away. A run-time listener may
// name an owner: it is dropped once the owner is destroyed. Listeners run in the order they
// were added, persistent ones first; a listener may add or remove listeners while it runs
// (the change applies from the next call).
template <class... Args> class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddPersistentListener(Listener listener) { return Add(std::move(listener), true, nullptr); }
    int AddListener(Listener listener) { return Add(std::move(listener), false, nullptr); }
    int AddListener(Listener listener, Object* owner) { return Add(std::move(listener), false, owner); }
    void RemoveListener(int id) {
        std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() {
        std::erase_if(m_entries, [](const Entry& e) { return !e.persistent; });
    }
    int listenerCount() const {
        int n = 0;
        for (const Entry& e : m_entries) n += Live(e) ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        std::erase_if(m_entries, [](const Entry& e) { return !Live(e); });
        std::vector<Entry> calls;
        for (const Entry& e : m_entries)
            if (e.persistent) calls.push_back(e);
        for (const Entry& e : m_entries)
            if (!e.persistent) calls.push_back(e);
        for (Entry& e : calls)
            if (Live(e)) e.listener(args...);
    }

private:
    struct Entry {
        int id;
        Listener listener;
        bool persistent;
        bool owned;
        Ref<Object> owner;
    };
    static bool Live(const Entry& e) { return !e.owned || e.owner.Get() != nullptr; }
    int Add(Listener listener, bool persistent, Object* owner) {
        if (!listener) return 0;
        const int id = m_nextId++;
        m_entries.push_back(Entry{id, std::move(listener), persistent, owner != nullptr, Ref<Object>(owner)});
        return id;
    }
    std::vector<Entry> m_entries;
    int m_nextId = 1;
};

} // namespace engine
