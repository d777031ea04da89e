/*
 * Counts delayed and repeating calls down frame by frame. After and Interval each fill an Entry,
 * Add stores it and returns a handle sharing its life state, and Tick passes the frame time to
 * Step. Ending an entry only marks it; Tick removes it after its loop.
 */
#include "foundation/reactive/Timers.h"

#include <algorithm>

#include "engine/Time.h"
#include "foundation/scene/PersistentService.h"

namespace Reactive {

Timers* Timers::Instance() { return PersistentService<Timers>("ReactiveTimers"); }

Disposable Timers::After(float seconds, engine::Object* owner, std::function<void()> callback, TimeMode mode) {
    Timers* timers = Instance();
    if (!timers) return {};
    Entry e;
    e.once = std::move(callback);
    e.remaining = seconds > 0 ? seconds : 0;
    e.mode = mode;
    e.owner = engine::Ref<engine::Object>(owner);
    // Tells a timer without an owner from one whose owner has been destroyed.
    e.hasOwner = owner != nullptr;
    return timers->Add(std::move(e));
}

Disposable Timers::Interval(int64_t periodMs, engine::Object* owner, std::function<void(int64_t)> callback,
                            TimeMode mode) {
    Timers* timers = Instance();
    if (!timers) return {};
    Entry e;
    e.repeat = std::move(callback);
    e.period = periodMs > 0 ? static_cast<double>(periodMs) / 1000.0 : 0.0;
    e.remaining = e.period;
    e.mode = mode;
    e.owner = engine::Ref<engine::Object>(owner);
    e.hasOwner = owner != nullptr;
    return timers->Add(std::move(e));
}

// New entries wait in m_added during a tick; otherwise the loop would reach them in the same
// frame.
Disposable Timers::Add(Entry entry) {
    entry.life = std::make_shared<Disposable::State>();
    auto e = std::make_shared<Entry>(std::move(entry));
    (m_ticking ? m_added : m_entries).push_back(e);
    return Disposable(e->life);
}

size_t Timers::Count() const {
    size_t n = 0;
    for (auto* list : {&m_entries, &m_added})
        for (const auto& e : *list)
            if (Live(*e)) ++n;
    return n;
}

bool Timers::Step(Entry& e, double dt) {
    if (!Live(e)) return false;
    e.remaining -= dt;
    // A zero period would never leave the loop below, so it calls once and returns.
    if (e.period <= 0 && e.repeat) {
        e.remaining = 0;
        e.repeat(e.count++);
        return Live(e);
    }
    // The overshoot is kept: with period 0.1 and remaining 0.1, a frame of 0.35 makes three calls
    // and leaves 0.05. A callback that disposes the timer stops the rest.
    while (e.remaining <= 0 && Live(e)) {
        if (!e.repeat) {
            e.life->disposed = true; // a fired call reads as ended, even inside its callback
            auto once = std::move(e.once);
            if (once) once();
            return false;
        }
        e.remaining += e.period;
        e.repeat(e.count++);
    }
    return Live(e);
}

void Timers::Tick() {
    if (m_entries.empty() && m_added.empty()) return;
    const double scaled = engine::Time::deltaTime();
    const double unscaled = engine::Time::unscaledDeltaTime();
    m_ticking = true;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        Entry& e = *m_entries[i];
        Step(e, e.mode == TimeMode::Unscaled ? unscaled : scaled);
    }
    m_ticking = false;
    std::erase_if(m_entries, [](const std::shared_ptr<Entry>& e) { return !Live(*e); });
    if (!m_added.empty()) {
        m_entries.insert(m_entries.end(), m_added.begin(), m_added.end());
        m_added.clear();
    }
}

void Timers::OnDestroy() {
    for (auto* list : {&m_entries, &m_added})
        for (auto& e : *list) e->life->disposed = true;
    // During a tick the loop still reads m_entries, so the lists stay; the marked entries no
    // longer run.
    if (!m_ticking) {
        m_entries.clear();
        m_added.clear();
    }
}

} // namespace Reactive
