/*
 * Advances tweens once per frame. The factory calls wrap a getter and a setter in a shared state
 * that the service's lists own, while handles hold only a weak reference to it. Tick passes each
 * state to Step, which uses up the delay, captures the start, counts finished loops and applies a
 * position that the setter turns into a value. Ending a tween only sets a flag on its state; the
 * sweep at the end of Tick drops flagged states. Tweens made while Tick is stepping wait in a
 * second list until that sweep is done.
 */
#include "foundation/tweens_and_curves/TweenService.h"

#include <algorithm>

#include "engine/Time.h"
#include "foundation/scene/PersistentService.h"

namespace App {

namespace {

// The position along the change of the loop under way, progress p in [0, 1).
float LoopPosition(const TweenState& t, float p) {
    // An odd Yoyo loop retraces the eased curve backwards: at p = 0.25 it eases 0.75. Incremental
    // adds the finished loops, so an eased 0.25 in the third loop gives 2.25.
    const float eased = Easing::Apply(p, t.easing);
    switch (t.loopType) {
    case TweenLoopType::Yoyo: return t.loopsDone % 2 == 1 ? Easing::Apply(1.0f - p, t.easing) : eased;
    case TweenLoopType::Incremental: return static_cast<float>(t.loopsDone) + eased;
    case TweenLoopType::Restart: break;
    }
    return eased;
}

// Where the loop numbered `loop` (from 0) ends: exactly at an end, whatever the easing gives at 1.
float LoopEnd(const TweenState& t, int loop) {
    switch (t.loopType) {
    case TweenLoopType::Yoyo: return loop % 2 == 1 ? 0.0f : 1.0f;
    case TweenLoopType::Incremental: return static_cast<float>(loop + 1);
    case TweenLoopType::Restart: break;
    }
    return 1.0f;
}

// Captures the start once. Finish calls it as well as Step, so a tween completed during its delay
// still has a real start to interpolate from.
void Begin(TweenState& t) {
    if (t.started) return;
    t.started = true;
    if (t.captureStart) t.captureStart();
}

void Complete(TweenState& t, float position) {
    if (t.apply) t.apply(position);
    if (t.onUpdate) t.onUpdate();
    // Set before the completion callback runs, so that handles already read the tween as gone
    // inside it and a nested Finish returns at once.
    t.completed = true;
    if (t.onComplete) {
        auto onComplete = std::move(t.onComplete); // runs once, even if it kills the tween
        onComplete();
    }
}

} // namespace

TweenService* TweenService::Instance() { return PersistentService<TweenService>("TweenService"); }

// The two closures share one start value through a pointer, because captureStart writes what apply
// later reads. Positions reach lerp unclamped: from 10 to 30, position 1.25 gives 35. A duration
// that is not above 0 is stored as 0, which Step treats as a loop of no length.
template <class T, class Lerp>
Tween TweenService::Add(std::function<T()> getter, std::function<void(T)> setter, T to, float duration, Lerp lerp) {
    auto state = std::make_shared<TweenState>();
    state->duration = duration > 0 ? duration : 0;
    // The start is read when the tween starts, so that a delayed tween begins where the
    // value is then, not where it was when the tween was made.
    auto from = std::make_shared<T>();
    state->captureStart = [from, getter = std::move(getter)] {
        if (getter) *from = getter();
    };
    state->apply = [from, to, setter = std::move(setter), lerp](float position) {
        if (setter) setter(lerp(*from, to, position));
    };
    (m_ticking ? m_added : m_tweens).push_back(state);
    return Tween(state);
}

Tween TweenService::Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
    return Add<float>(std::move(getter), std::move(setter), to, duration,
                      [](float a, float b, float t) { return a + (b - a) * t; });
}

// The unclamped lerp matters here: a clamped one would stop Incremental loops at the first loop's
// end and cut off the overshoot of back easings.
Tween TweenService::Vector(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
                           engine::Vector3 to, float duration) {
    return Add<engine::Vector3>(
        std::move(getter), std::move(setter), to, duration,
        [](engine::Vector3 a, engine::Vector3 b, float t) { return engine::Vector3::LerpUnclamped(a, b, t); });
}

Tween TweenService::Colour(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                           engine::Color to, float duration) {
    return Add<engine::Color>(std::move(getter), std::move(setter), to, duration,
                              [](engine::Color a, engine::Color b, float t) {
                                  return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                                       a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
                              });
}

// The closures hold a Ref and test it on each call, since the transform may be destroyed while the
// tween exists. Setting the target also lets Step kill the tween then. A null transform sets no
// target, so such a tween runs out its duration without writing anything.
Tween TweenService::Move(engine::Transform* transform, engine::Vector3 to, float duration, bool local) {
    engine::Ref<engine::Transform> tm(transform);
    Tween tween = local ? Vector([tm] { return tm ? tm->localPosition() : engine::Vector3{}; },
                                 [tm](engine::Vector3 v) {
                                     if (tm) tm->SetLocalPosition(v);
                                 },
                                 to, duration)
                        : Vector([tm] { return tm ? tm->position() : engine::Vector3{}; },
                                 [tm](engine::Vector3 v) {
                                     if (tm) tm->SetPosition(v);
                                 },
                                 to, duration);
    return tween.SetTarget(transform);
}

Tween TweenService::Scale(engine::Transform* transform, engine::Vector3 to, float duration) {
    engine::Ref<engine::Transform> tm(transform);
    Tween tween = Vector(
        [tm] {
            return tm ? tm->localScale() : engine::Vector3{1, 1, 1};
        },
        [tm](engine::Vector3 v) {
            if (tm) tm->SetLocalScale(v);
        },
        to, duration);
    return tween.SetTarget(transform);
}

void TweenService::Finish(TweenState& t, bool complete) {
    // A tween ends only once, so a second kill or completion changes nothing.
    if (t.killed || t.completed) return;
    if (!complete) {
        t.killed = true;
        return;
    }
    Begin(t);
    // Jumps to the end of the last loop: with 2 Yoyo loops that is loop 1, which ends at 0, back
    // at the start value. An endless tween has no last loop, so the one under way is used.
    Complete(t, LoopEnd(t, t.loops >= 0 ? std::max(t.loops, 1) - 1 : t.loopsDone));
}

template <class Pred> int TweenService::ForEachLive(Pred&& pred, const std::function<void(TweenState&)>& action) {
    int reached = 0;
    // Copies of the lists' handles: a completion callback may add or kill tweens.
    for (auto* list : {&m_tweens, &m_added}) {
        // The size is read before the walk, so tweens that an action appends to this list are not
        // visited; the second bound covers a list that shrinks meanwhile. The copied pointer keeps
        // the state alive during the action even if the vector reallocates.
        const size_t n = list->size();
        for (size_t i = 0; i < n && i < list->size(); ++i) {
            std::shared_ptr<TweenState> t = (*list)[i];
            if (t->killed || t->completed || !pred(*t)) continue;
            ++reached;
            action(*t);
        }
    }
    return reached;
}

int TweenService::KillTarget(const engine::Object* target, bool complete) {
    // Without this check, a null argument could match tweens whose target has been destroyed.
    if (!target) return 0;
    return ForEachLive([target](const TweenState& t) { return t.hasTarget && t.target.Get() == target; },
                       [complete](TweenState& t) { Finish(t, complete); });
}

int TweenService::KillTag(std::string_view tag, bool complete) {
    return ForEachLive([tag](const TweenState& t) { return t.tag == tag; },
                       [complete](TweenState& t) { Finish(t, complete); });
}

int TweenService::KillAll(bool complete) {
    return ForEachLive([](const TweenState&) { return true; }, [complete](TweenState& t) { Finish(t, complete); });
}

// Serves for pausing and resuming alike. The count includes tweens that were already in the
// requested state.
int TweenService::PauseTarget(const engine::Object* target, bool paused) {
    if (!target) return 0;
    return ForEachLive([target](const TweenState& t) { return t.hasTarget && t.target.Get() == target; },
                       [paused](TweenState& t) { t.paused = paused; });
}

int TweenService::PauseTag(std::string_view tag, bool paused) {
    return ForEachLive([tag](const TweenState& t) { return t.tag == tag; },
                       [paused](TweenState& t) { t.paused = paused; });
}

size_t TweenService::ActiveCount() const {
    size_t n = 0;
    for (auto* list : {&m_tweens, &m_added})
        for (const auto& t : *list)
            if (!t->killed && !t->completed && !(t->hasTarget && !t->target)) ++n;
    return n;
}

bool TweenService::Step(TweenState& t, float dt) {
    if (t.killed || t.completed) return false;
    // Tested before the pause, so that a paused tween is also dropped once its target is
    // destroyed.
    if (t.hasTarget && !t.target) {
        t.killed = true;
        return false;
    }
    if (t.paused) return true;
    if (t.delay > 0) {
        t.delay -= dt;
        if (t.delay > 0) return true;
        // With 0.05 s of delay left and a step of 0.2 s, delay becomes -0.15 and the tween runs
        // for 0.15 s in this same step.
        dt = -t.delay; // the rest of the step runs the tween
        t.delay = 0;
    }
    Begin(t);
    t.elapsed += dt;
    // A step may end several short loops; a loop of no length ends once per step.
    while (t.elapsed >= t.duration) {
        // The index of the loop that has just ended, counted from 0, while loopsDone already
        // includes it.
        const int loop = t.loopsDone++;
        if (t.loops >= 0 && t.loopsDone >= t.loops) {
            Complete(t, LoopEnd(t, loop));
            return false;
        }
        // Subtracting a zero duration would never end the while loop, so an unfinished tween of no
        // length leaves after one loop per step.
        if (t.duration <= 0) {
            t.elapsed = 0;
            if (t.apply) t.apply(LoopEnd(t, loop));
            if (t.onUpdate) t.onUpdate();
            return !t.killed;
        }
        // The remainder carries over: a duration of 0.1 s and 0.25 s elapsed end two loops and
        // leave 0.05 s, so progress is 0.5. The ends of loops passed on the way are not applied,
        // only the final position.
        t.elapsed -= t.duration;
    }
    if (t.apply) t.apply(LoopPosition(t, t.elapsed / t.duration));
    if (t.onUpdate) t.onUpdate();
    return !t.killed && !t.completed;
}

void TweenService::Tick() {
    if (m_tweens.empty() && m_added.empty()) return;
    const float scaled = engine::Time::deltaTime();
    const float unscaled = engine::Time::unscaledDeltaTime();
    // While this is set, Add and OnDestroy leave m_tweens unchanged, which keeps the index and the
    // reference used below valid.
    m_ticking = true;
    // Indexed: a callback may add tweens (to m_added), never to this list.
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        TweenState& t = *m_tweens[i];
        Step(t, t.timeMode == TweenTimeMode::Unscaled ? unscaled : scaled);
    }
    m_ticking = false;
    // Erasing waits until all steps are done, because removal inside the loop would shift the
    // tweens not yet stepped.
    std::erase_if(m_tweens, [](const std::shared_ptr<TweenState>& t) {
        return t->killed || t->completed || (t->hasTarget && !t->target);
    });
    if (!m_added.empty()) {
        m_tweens.insert(m_tweens.end(), m_added.begin(), m_added.end());
        m_added.clear();
    }
}

void TweenService::OnDestroy() {
    for (auto* list : {&m_tweens, &m_added})
        for (auto& t : *list) t->killed = true;
    // During a tick the lists must stay, as Tick is still walking them; the kill flags then stop
    // the remaining steps and let the sweep remove the tweens.
    if (!m_ticking) {
        m_tweens.clear();
        m_added.clear();
    }
}

// Tween handle.

std::shared_ptr<TweenState> Tween::Live() const {
    auto s = m_state.lock();
    // The flags count as gone too, since an ended state can stay in the list until the next sweep.
    // The returned pointer keeps the state alive for the caller's use.
    if (!s || s->killed || s->completed || (s->hasTarget && !s->target)) return nullptr;
    return s;
}

bool Tween::IsActive() const { return Live() != nullptr; }

Tween& Tween::SetDelay(float seconds) {
    // Step counts this same field down, so a call during the delay replaces the time that remains.
    // Once the start has been captured, the call is ignored.
    if (auto s = Live(); s && !s->started) s->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetEase(Easing::Function easing) {
    if (auto s = Live()) s->easing = easing;
    return *this;
}

Tween& Tween::SetLoops(int loops, TweenLoopType type) {
    if (auto s = Live()) {
        // Lowering the count below the loops already done does not end the tween at once; it
        // completes when the loop under way ends.
        s->loops = loops < 0 ? -1 : std::max(loops, 1);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTimeMode(TweenTimeMode mode) {
    if (auto s = Live()) s->timeMode = mode;
    return *this;
}

Tween& Tween::SetTarget(engine::Object* target) {
    if (auto s = Live()) {
        // A null target removes the binding, and the tween then no longer depends on any object's
        // lifetime.
        s->target = engine::Ref<engine::Object>(target);
        s->hasTarget = target != nullptr;
    }
    return *this;
}

Tween& Tween::SetTag(std::string tag) {
    if (auto s = Live()) s->tag = std::move(tag);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto s = Live()) s->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto s = Live()) s->onComplete = std::move(callback);
    return *this;
}

void Tween::Pause() {
    if (auto s = Live()) s->paused = true;
}

void Tween::Play() {
    if (auto s = Live()) s->paused = false;
}

bool Tween::IsPaused() const {
    auto s = Live();
    return s && s->paused;
}

void Tween::Kill(bool complete) {
    if (auto s = Live()) TweenService::Finish(*s, complete);
}

float Tween::Elapsed() const {
    auto s = Live();
    return s ? s->elapsed : 0.0f;
}

// Locks the state directly instead of using Live, so the count can still be read after the tween
// has ended, until its state is freed; from then on it is 0.
int Tween::CompletedLoops() const {
    auto s = m_state.lock();
    return s ? s->loopsDone : 0;
}

} // namespace App
