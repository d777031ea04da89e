#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "foundation/reactive/Disposable.h"

namespace Reactive {

// The clock a timer counts on: the game's scaled frame time, or real time.
enum class TimeMode { Scaled, Unscaled };

// Delayed calls and repeating intervals, counted in the frame loop of an engine (a component
// on a persistent object of its own). Each is disposable and, given an owner, ends by itself
// once the owner is destroyed; deactivating the owner does not pause it. A call due in a frame
// runs in that frame's update; one made during a call first counts in the next frame.
class Timers final : public engine::Component {
public:
    // The timers of the current engine, made on first use; null without an engine.
    static Timers* Instance();

    // One call after `seconds`.
    static Disposable After(float seconds, engine::Object* owner, std::function<void()> callback,
                            TimeMode mode = TimeMode::Scaled);
    // A call every `periodMs` milliseconds, the first one period after now, with the number
    // of calls before it (0, 1, ...). A frame longer than several periods makes as many calls;
    // a period of 0 or less calls once per frame.
    static Disposable Interval(int64_t periodMs, engine::Object* owner, std::function<void(int64_t)> callback,
                               TimeMode mode = TimeMode::Scaled);

    size_t Count() const;
    void Tick();

protected:
    void Update() override { Tick(); }
    void OnDestroy() override;

private:
    struct Entry {
        std::shared_ptr<Disposable::State> life;
        std::function<void()> once;
        std::function<void(int64_t)> repeat;
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
        TimeMode mode = TimeMode::Scaled;
        double remaining = 0;
        double period = 0; // 0 for a one-shot call
        int64_t count = 0;
    };
    Disposable Add(Entry entry);
    static bool Live(const Entry& e) { return !e.life->disposed && (!e.hasOwner || e.owner); }
    // Runs what is due; false once the entry has ended.
    static bool Step(Entry& e, double dt);

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::vector<std::shared_ptr<Entry>> m_added; // made while the entries run
    bool m_ticking = false;
};

} // namespace Reactive
