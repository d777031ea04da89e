/*
 * Runs coroutines step by step from the frame loop. Start puts a routine in a slot and runs its
 * first step; a wait that suspends it reaches Register, which files the slot in one of three
 * lists, and the loop's Resume calls walk those lists and step whatever is ready. Nested routines
 * share the slot of the outermost one, and its current names the frame to step next. A slot's
 * generation tells its present routine from earlier ones, so list entries left behind by a stopped
 * routine are skipped.
 */
#include "engine/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// ---- awaiters -------------------------------------------------------------

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    // A nested routine hands control straight back to its parent within the same step. The
    // outermost one has no parent: control returns to Resume, which sees that top is done and
    // finishes the slot.
    if (p.continuation) {
        if (p.state) p.state->current = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(Handle h) noexcept {
    RoutineState* s = h.promise().state;
    // h may be a nested routine, so the next Resume must enter here and not at top.
    s->current = h;
    s->wait = kind;
    // Only the address is kept. A wait object written inside the co_await expression lives in the
    // suspended frame until the routine resumes.
    s->predicate = predicate;
    s->custom = custom;
    s->target = target;
    // The deadline is fixed when the wait begins: 2 seconds awaited at game time 10 give 12, and
    // the first frame pass at 12 or later resumes the routine.
    if (kind == WaitKind::Seconds)
        s->deadline = s->scheduler->GameTime() + amount;
    else if (kind == WaitKind::RealSeconds)
        s->deadline = s->scheduler->RealTime() + amount;
    s->scheduler->Register(s);
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& cp = child.promise();
    // The child takes over the parent's slot, so a wait inside it suspends the whole stack.
    // Returning its handle starts it at once, without a new slot or a pass in between.
    cp.state = parent.promise().state;
    cp.continuation = parent;
    if (cp.state) cp.state->current = child;
    return child;
}

// The exception stops here. The coroutine then reaches its final suspend as if it had returned, so
// a parent that awaited it carries on after the co_await.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

bool RoutineHandle::IsRunning() const {
    if (!HasValue()) return false;
    Engine* e = Engine::Find(m_engine);
    return e && e->Scheduler().IsRunning(*this);
}

// ---- scheduler ------------------------------------------------------------

RoutineScheduler::RoutineScheduler(Engine& engine) : m_engine(engine), m_engineId(engine.Id()) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

double RoutineScheduler::GameTime() const { return m_engine.Time().time; }
double RoutineScheduler::RealTime() const { return m_engine.Time().realtimeSinceStartup; }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.Valid() || routine.Done()) return {};
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_slots.size());
        m_slots.push_back(std::make_unique<RoutineState>());
        m_slots.back()->index = index;
        m_slots.back()->scheduler = this;
    }
    RoutineState* s = m_slots[index].get();
    static uint32_t s_generation = 0;
    // 0 marks a free slot, so the counter skips it when it wraps. It is shared by all schedulers.
    if (++s_generation == 0) s_generation = 1;
    s->generation = s_generation;
    s->top = routine.Release();
    s->top.promise().state = s;
    s->current = s->top;
    s->owner = owner;
    s->wait = WaitKind::None;
    s->stopRequested = false;
    ++m_running;
    RoutineHandle handle(m_engineId, index, s->generation);
    // Must come before the first step, which may already end the routine and make Finish untrack
    // the handle.
    if (owner) owner->TrackRoutine(handle);
    Resume(s);
    // If the routine ended in its first step, the generation is now 0, or a newer one if the slot
    // was taken again, and the caller gets an empty handle.
    return s->generation == handle.m_generation ? handle : RoutineHandle{};
}

RoutineState* RoutineScheduler::Live(uint32_t index, uint32_t generation) const {
    if (index >= m_slots.size()) return nullptr;
    RoutineState* s = m_slots[index].get();
    return s->generation == generation ? s : nullptr;
}

bool RoutineScheduler::IsRunning(const RoutineHandle& h) const {
    RoutineState* s = Live(h.m_index, h.m_generation);
    return s && !s->stopRequested;
}

Component* RoutineScheduler::OwnerOf(const RoutineHandle& h) const {
    RoutineState* s = Live(h.m_index, h.m_generation);
    return s ? s->owner : nullptr;
}

void RoutineScheduler::Register(RoutineState* s) {
    // The entry is not removed when the routine is stopped; its generation no longer matches, and
    // the next pass drops it.
    Entry e{s, s->generation};
    s->registeredPass = m_updatePasses;
    switch (s->wait) {
    case WaitKind::FixedStep: m_fixed.push_back(e); break;
    case WaitKind::EndOfFrame: m_endOfFrame.push_back(e); break;
    default: m_frame.push_back(e); break;
    }
}

void RoutineScheduler::Resume(RoutineState* s) {
    s->wait = WaitKind::None;
    s->running = true;
    s->current.resume();
    s->running = false;
    // A stop asked for during the step is carried out here, once the frame is suspended and may be
    // destroyed.
    if (s->stopRequested || s->top.done()) Finish(s);
}

void RoutineScheduler::Finish(RoutineState* s) {
    // Destroying the outermost frame destroys the nested routines it awaits.
    auto top = std::exchange(s->top, {});
    Component* owner = s->owner;
    RoutineHandle handle(m_engineId, s->index, s->generation);
    // The slot is cleared and freed before the frame is destroyed, since destructors of the
    // routine's locals may call back into the scheduler or even start a routine in this very slot.
    // The frame is reached through the local top by then.
    s->generation = 0;
    s->current = {};
    s->owner = nullptr;
    s->predicate = nullptr;
    s->custom = nullptr;
    s->target = {};
    --m_running;
    m_free.push_back(s->index);
    if (owner) owner->UntrackRoutine(handle);
    if (top) top.destroy();
}

void RoutineScheduler::Stop(const RoutineHandle& h) {
    RoutineState* s = Live(h.m_index, h.m_generation);
    if (!s || s->stopRequested) return;
    if (s->running) {
        // Stopping itself: the frame is destroyed once the current step suspends.
        s->stopRequested = true;
        return;
    }
    Finish(s);
}

void RoutineScheduler::ResumeList(std::vector<Entry>& list, std::vector<Entry>& scratch, bool frameList,
                                  double gameTime, double realTime) {
    if (list.empty()) return;
    // Routines that wait again during this pass register into the fresh list.
    scratch.clear();
    scratch.swap(list);
    for (size_t i = 0; i < scratch.size(); ++i) {
        RoutineState* s = scratch[i].Live();
        if (!s || s->stopRequested) continue;
        bool ready = true;
        // A wait registered during pass 5 carries 5 and is kept while the counter is 5; once the
        // next frame makes it 6, it can resume. This holds for timed and polled waits too.
        if (frameList && s->registeredPass >= m_updatePasses) {
            ready = false;
        } else if (frameList && s->wait != WaitKind::Frame) {
            switch (s->wait) {
            case WaitKind::Seconds: ready = gameTime >= s->deadline; break;
            case WaitKind::RealSeconds: ready = realTime >= s->deadline; break;
            case WaitKind::Until: ready = (*s->predicate)(); break;
            case WaitKind::While: ready = !(*s->predicate)(); break;
            case WaitKind::Custom: ready = !s->custom->KeepWaiting(); break;
            case WaitKind::Handle: ready = !s->target.IsRunning(); break;
            default: break;
            }
            // A predicate may have stopped this routine.
            if (!scratch[i].Live() || s->stopRequested) continue;
        }
        if (ready)
            Resume(s);
        else
            list.push_back(scratch[i]);
    }
    scratch.clear();
}

void RoutineScheduler::ResumeFixedStep() { ResumeList(m_fixed, m_scratch, false, 0, 0); }

// Both times must come from the same clocks as GameTime and RealTime, from which the deadlines
// were made.
void RoutineScheduler::ResumeFrame(double gameTime, double realTime) {
    ResumeList(m_frame, m_scratch, true, gameTime, realTime);
}

void RoutineScheduler::ResumeEndOfFrame() { ResumeList(m_endOfFrame, m_scratch, false, 0, 0); }

void RoutineScheduler::StopAll() {
    // A routine in the middle of its step is passed over, because a frame that is executing can't
    // be destroyed.
    for (auto& s : m_slots)
        if (s->generation != 0 && !s->running) Finish(s.get());
    m_frame.clear();
    m_fixed.clear();
    m_endOfFrame.clear();
}

} // namespace engine
