#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
class Engine;
class RoutineScheduler;

struct RoutineState {
    RoutineScheduler* scheduler = nullptr; // the engine's scheduler that runs this routine
    Routine::Handle top;
    std::coroutine_handle<> current; // the innermost routine of the nested stack
    Component* owner = nullptr;      // the owner stops its routines before it goes away
    uint32_t index = 0;
    uint32_t generation = 0; // 0 while the slot is free
    WaitKind wait = WaitKind::None;
    double deadline = 0;
    const std::function<bool()>* predicate = nullptr;
    KeepWaitingInstruction* custom = nullptr;
    RoutineHandle target;
    uint64_t registeredPass = 0; // update passes begun when the wait was registered
    bool running = false;
    bool stopRequested = false;
};

// Owns every running routine of one engine and resumes them at the frame loop's points.
class RoutineScheduler {
public:
    explicit RoutineScheduler(Engine& engine);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once; returns an empty handle when the routine ended in it.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    bool IsRunning(const RoutineHandle& handle) const;
    Component* OwnerOf(const RoutineHandle& handle) const;

    void ResumeFixedStep();
    // Marks the start of a frame's update pass: frame waits registered from here on resume
    // in the next frame's pass, as a wait for the next frame from an Update must.
    void BeginUpdatePass() { ++m_updatePasses; }
    void ResumeFrame(double gameTime, double realTime);
    void ResumeEndOfFrame();
    void StopAll();

    size_t RunningCount() const { return m_running; }

    // Called by the awaiters inside a resume.
    void Register(RoutineState* state);

    double GameTime() const;
    double RealTime() const;

private:
    struct Entry {
        RoutineState* state; // slots never move, so the pointer stays valid
        uint32_t generation;
        RoutineState* Live() const { return state->generation == generation ? state : nullptr; }
    };
    RoutineState* Live(uint32_t index, uint32_t generation) const;
    void Resume(RoutineState* state);
    void Finish(RoutineState* state);
    void ResumeList(std::vector<Entry>& list, std::vector<Entry>& scratch, bool frameList, double gameTime,
                    double realTime);

    Engine& m_engine;
    uint32_t m_engineId;
    std::vector<std::unique_ptr<RoutineState>> m_slots;
    std::vector<uint32_t> m_free;
    std::vector<Entry> m_frame, m_fixed, m_endOfFrame, m_scratch;
    size_t m_running = 0;
    uint64_t m_updatePasses = 0;
};

} // namespace engine
