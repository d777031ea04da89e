#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

// A handle to a started routine. Empty by default; a routine that finished inside the call
// that started it yields an empty handle, so no stale handle is ever stored.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Holds a handle (it may name a routine that has since ended).
    bool HasValue() const { return m_generation != 0; }
    explicit operator bool() const { return HasValue(); }
    // The named routine has not yet ended or been stopped.
    bool IsRunning() const;
    void Clear() { *this = RoutineHandle{}; }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(uint32_t engine, uint32_t index, uint32_t generation)
        : m_engine(engine), m_index(index), m_generation(generation) {}
    uint32_t m_engine = 0;
    uint32_t m_index = 0;
    uint32_t m_generation = 0;
};

// Waits a routine can co_await.
struct NextFrame {};
struct NextFixedStep {};
struct EndOfFrame {};
// Seconds of scaled game time.
struct WaitSeconds {
    double seconds;
};
// Seconds of real time; runs while the time scale is 0.
struct WaitRealSeconds {
    double seconds;
};
// Polled once per frame; resumes in the first frame the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
};
// Polled once per frame; resumes in the first frame the predicate no longer holds.
struct WaitWhile {
    std::function<bool()> predicate;
};
// A custom wait: asked once per frame whether to keep waiting.
class KeepWaitingInstruction {
public:
    virtual ~KeepWaitingInstruction() = default;
    virtual bool KeepWaiting() = 0;
};

enum class WaitKind : uint8_t {
    None,
    Frame,
    FixedStep,
    EndOfFrame,
    Seconds,
    RealSeconds,
    Until,
    While,
    Custom,
    Handle
};

// The coroutine type of every routine. Lazily started: nothing runs until the routine is
// started on an owner or awaited by another routine (which runs it inline at once).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct WaitAwaiter {
        WaitKind kind = WaitKind::None;
        double amount = 0;
        const std::function<bool()>* predicate = nullptr;
        KeepWaitingInstruction* custom = nullptr;
        RoutineHandle target;
        bool await_ready() const noexcept { return kind == WaitKind::Handle && !target.IsRunning(); }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        static WaitAwaiter Wait(WaitKind k, double amount = 0, const std::function<bool()>* pred = nullptr,
                                KeepWaitingInstruction* custom = nullptr, RoutineHandle target = {}) {
            WaitAwaiter w;
            w.kind = k;
            w.amount = amount;
            w.predicate = pred;
            w.custom = custom;
            w.target = target;
            return w;
        }
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(NextFrame) { return Wait(WaitKind::Frame); }
        WaitAwaiter await_transform(NextFixedStep) { return Wait(WaitKind::FixedStep); }
        WaitAwaiter await_transform(EndOfFrame) { return Wait(WaitKind::EndOfFrame); }
        WaitAwaiter await_transform(WaitSeconds w) { return Wait(WaitKind::Seconds, w.seconds); }
        WaitAwaiter await_transform(WaitRealSeconds w) { return Wait(WaitKind::RealSeconds, w.seconds); }
        WaitAwaiter await_transform(const WaitUntil& w) { return Wait(WaitKind::Until, 0, &w.predicate); }
        WaitAwaiter await_transform(const WaitWhile& w) { return Wait(WaitKind::While, 0, &w.predicate); }
        WaitAwaiter await_transform(KeepWaitingInstruction& w) { return Wait(WaitKind::Custom, 0, nullptr, &w); }
        WaitAwaiter await_transform(KeepWaitingInstruction&& w) { return Wait(WaitKind::Custom, 0, nullptr, &w); }
        WaitAwaiter await_transform(RoutineHandle h) { return Wait(WaitKind::Handle, 0, nullptr, nullptr, h); }
        NestedAwaiter await_transform(Routine&& r) { return {r.m_handle}; }
        NestedAwaiter await_transform(Routine& r) { return {r.m_handle}; }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle h) : m_handle(h) {}
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

} // namespace engine
