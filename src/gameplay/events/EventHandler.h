#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Object.h"

namespace GameLogic {

// One subscriber of an event, with an identity of its own: two handlers are equal when they
// name the same target object and the same function. A member function is bound as
//   EventHandler<int>::Bind<&Hud::OnChallengeDungeon>(this)
// a free function by its address, and any other callable under an owner and a key that the
// caller chooses (Keyed), so that unsubscribing never compares callables.
// A handler whose target is an engine object reads as gone once that object is destroyed and
// is then skipped, so a subscriber that was destroyed without unsubscribing is never called.
template <class... Args> class EventHandler {
public:
    EventHandler() = default;

    template <auto Method, class C> static EventHandler Bind(C* target) {
        static_assert(std::is_invocable_v<decltype(Method), C*, Args...>,
                      "the method does not take the event's arguments");
        EventHandler h;
        h.m_target = target;
        h.m_tag = &s_methodTag<Method>;
        h.m_invoke = [](const EventHandler& self, Args... args) {
            (static_cast<C*>(const_cast<void*>(self.m_target))->*Method)(args...);
        };
        if constexpr (std::is_base_of_v<engine::Object, C>) h.Watch(target);
        return h;
    }

    EventHandler(void (*function)(Args...)) : m_free(function) {
        if (function) m_invoke = [](const EventHandler& self, Args... args) { self.m_free(args...); };
    }

    // A callable under an explicit identity (owner, key). When the owner is an engine object,
    // pass it as such to have the handler skipped once it is destroyed.
    static EventHandler Keyed(const void* owner, const void* key, std::function<void(Args...)> callable) {
        EventHandler h;
        h.m_target = owner;
        h.m_tag = key;
        if (callable) {
            h.m_callable = std::make_shared<const std::function<void(Args...)>>(std::move(callable));
            h.m_invoke = [](const EventHandler& self, Args... args) { (*self.m_callable)(args...); };
        }
        return h;
    }
    static EventHandler Keyed(engine::Object* owner, const void* key, std::function<void(Args...)> callable) {
        EventHandler h = Keyed(static_cast<const void*>(owner), key, std::move(callable));
        h.Watch(owner);
        return h;
    }

    explicit operator bool() const { return m_invoke != nullptr; }
    const void* Target() const { return m_target; }

    // The target engine object has been destroyed.
    bool IsGone() const { return m_watched && (m_life.expired() || m_watched->IsDestroyed()); }

    // Calls the handler unless it is empty or its target is gone.
    void operator()(Args... args) const {
        if (m_invoke && !IsGone()) m_invoke(*this, args...);
    }

    bool operator==(const EventHandler& o) const {
        return m_target == o.m_target && m_tag == o.m_tag && m_free == o.m_free;
    }

private:
    template <auto Method> static inline const char s_methodTag = 0;

    void Watch(engine::Object* object) {
        // An object not yet owned (still being constructed) cannot be watched.
        if (!object) return;
        m_life = object->weak_from_this();
        if (!m_life.expired()) m_watched = object;
    }

    const void* m_target = nullptr;
    const void* m_tag = nullptr;
    void (*m_free)(Args...) = nullptr;
    void (*m_invoke)(const EventHandler&, Args...) = nullptr;
    std::shared_ptr<const std::function<void(Args...)>> m_callable;
    std::weak_ptr<engine::Object> m_life;
    const engine::Object* m_watched = nullptr;
};

} // namespace GameLogic
