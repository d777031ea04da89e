#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "foundation/reactive/Disposable.h"

namespace Reactive {

// The value of a signal that carries none.
struct Unit {
    bool operator==(const Unit&) const = default;
};

// Publishes values to its subscribers, in subscription order. A subscriber may subscribe or
// dispose others while a value is published: one added then hears from the next value, one
// disposed then is not called later in that round. After OnCompleted nothing more is
// published, and a new subscriber is told of the completion at once.
template <class T> class Subject {
public:
    using OnNextFn = std::function<void(const T&)>;
    using OnCompletedFn = std::function<void()>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() = default;

    Disposable Subscribe(OnNextFn onNext, OnCompletedFn onCompleted = {}) {
        return Add(nullptr, std::move(onNext), std::move(onCompleted));
    }
    // A subscription that ends by itself once `owner` is destroyed.
    Disposable Subscribe(engine::Object* owner, OnNextFn onNext, OnCompletedFn onCompleted = {}) {
        return Add(owner, std::move(onNext), std::move(onCompleted));
    }

    void OnNext(const T& value) {
        if (m_completed) return;
        Prune();
        const auto round = m_observers; // the list may change while the round runs
        for (const auto& o : round)
            if (Live(*o) && o->onNext) o->onNext(value);
    }
    void OnCompleted() {
        if (m_completed) return;
        m_completed = true;
        auto observers = std::move(m_observers);
        m_observers.clear();
        for (const auto& o : observers) {
            if (!Live(*o)) continue;
            o->life->disposed = true;
            if (o->onCompleted) o->onCompleted();
        }
    }
    bool IsCompleted() const { return m_completed; }
    bool HasObservers() const {
        for (const auto& o : m_observers)
            if (Live(*o)) return true;
        return false;
    }

private:
    struct Observer {
        std::shared_ptr<Disposable::State> life;
        OnNextFn onNext;
        OnCompletedFn onCompleted;
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
    };
    static bool Live(const Observer& o) { return !o.life->disposed && (!o.hasOwner || o.owner); }

    Disposable Add(engine::Object* owner, OnNextFn onNext, OnCompletedFn onCompleted) {
        if (m_completed) {
            if (onCompleted) onCompleted();
            return {};
        }
        auto o = std::make_shared<Observer>();
        o->life = std::make_shared<Disposable::State>();
        o->onNext = std::move(onNext);
        o->onCompleted = std::move(onCompleted);
        o->owner = engine::Ref<engine::Object>(owner);
        o->hasOwner = owner != nullptr;
        Prune();
        m_observers.push_back(o);
        return Disposable(o->life);
    }
    void Prune() {
        std::erase_if(m_observers, [](const std::shared_ptr<Observer>& o) { return !Live(*o); });
    }

    std::vector<std::shared_ptr<Observer>> m_observers;
    bool m_completed = false;
};

} // namespace Reactive
