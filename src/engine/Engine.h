#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Ref.h"
#include "engine/RoutineScheduler.h"
#include "engine/TimeState.h"

namespace engine {

class GameObject;
class Component;
class Object;
class PhysicsWorld;
class UiSystem;

// The engine runtime: owns the scene objects and routines and runs the frame loop. Several
// may live at once (tests make their own) and be destroyed in any order. New objects go to
// the current engine, the newest one alive unless a frame of another is running; an object and
// its components then keep to the engine that made them.
class Engine {
public:
    explicit Engine(std::shared_ptr<IClock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Read by every object creation and physics query, so kept in a plain pointer.
    static Engine* Current() { return s_current; }
    // The live engine with this id, or null once it is gone.
    static Engine* Find(uint32_t id) { return s_current && s_current->m_id == id ? s_current : FindLive(id); }
    uint32_t Id() const { return m_id; }

    RoutineScheduler& Scheduler() { return *m_scheduler; }
    const TimeState& Time() const { return m_time; }
    IClock& Clock() const { return *m_clock; }
    // This engine's physics, made on first use; stepped after each fixed step's fixed updates.
    PhysicsWorld& Physics() { return m_physicsWorld ? *m_physicsWorld : MakePhysics(); }
    // This engine's screen, input and UI pass, made on first use. Input is polled at the start
    // of each frame; the UI pass runs after the late updates, before drawing.
    UiSystem& Ui() { return m_ui ? *m_ui : MakeUi(); }

    void SetTimeScale(float scale) { m_time.timeScale = scale < 0 ? 0 : scale; }
    // A new step applies from the last fixed step on; the steps already run stay as they were.
    void SetFixedDeltaTime(float step);
    void SetMaximumDeltaTime(float step) {
        if (step > 0) m_time.maximumDeltaTime = step;
    }
    void SetTargetFrameRate(int fps) { m_time.targetFrameRate = fps; }

    // Runs one frame that took realDelta seconds of real time. A manual clock (the default)
    // is advanced by that much first.
    void Step(double realDelta);
    void StepFrames(int frames, double realDelta);
    // Runs one frame measured on the clock (for a real-time loop).
    void Tick();
    // Runs frames paced at the target frame rate until keepGoing answers false or Quit.
    void RunRealtime(const std::function<bool()>& keepGoing);

    // Called after each fixed step's FixedUpdate calls (physics and triggers hook in here).
    // A hook may add or remove hooks, itself included: one added joins from the next fixed
    // step, one removed does not run again.
    int AddFixedStepHook(std::function<void()> hook);
    void RemoveFixedStepHook(int id);
    // Called once per frame after LateUpdate (drawing, when a window is open).
    void SetDrawHook(std::function<void()> hook) { m_draw = std::move(hook); }

    void Pause(bool paused);
    void Quit();
    bool QuitRequested() const { return m_quit; }

    // Root objects in creation order.
    std::vector<GameObject*> RootObjects() const;
    std::vector<GameObject*> AllObjects() const;
    template <class T> T* FindObjectOfType() const {
        for (auto& [id, go] : m_objects) {
            (void)id;
            if (auto* c = FindIn<T>(go.get())) return c;
        }
        return nullptr;
    }
    // Destroys every root object that does not survive scene loads.
    void DestroySceneObjects();
    size_t BehaviourCount() const { return m_behaviourCount; }

    // Internal wiring for objects and components.
    void RegisterObject(std::shared_ptr<GameObject> object);
    void UnregisterObject(GameObject* object);
    void QueueDestroy(std::shared_ptr<Object> object);
    void Bury(std::shared_ptr<Object> object);
    void AddBehaviour(Component* c);
    void RemoveBehaviour(Component* c);
    void QueueStart(Component* c);

private:
    template <class T> static T* FindIn(GameObject* go);
    class CurrentScope;
    static Engine* FindLive(uint32_t id);
    static void RefreshCurrent();
    PhysicsWorld& MakePhysics();
    UiSystem& MakeUi();
    void RunFixedStepHooks();
    // The frame's bookkeeping passes, called only when there is something to do: most frames
    // start, destroy and remove nothing.
    void RunPendingStarts() {
        if (!m_pendingStart.empty()) RunQueuedStarts();
    }
    void RunDeferredDestroys() {
        if (!m_pendingDestroy.empty()) RunQueuedDestroys();
    }
    void CompactBehaviours() {
        if (m_removedSinceCompact) CompactLists();
    }
    void RunQueuedStarts();
    void RunQueuedDestroys();
    void CompactLists();
    template <class F> void ForEachBehaviour(F&& f);
    template <class F> void ForEachInPhase(int phase, F&& f);

    static inline Engine* s_current = nullptr;
    uint32_t m_id;
    std::shared_ptr<IClock> m_clock;
    ManualClock* m_manualClock = nullptr;
    std::unique_ptr<RoutineScheduler> m_scheduler;
    std::unique_ptr<PhysicsWorld> m_physics;
    PhysicsWorld* m_physicsWorld = nullptr; // m_physics, read without a call
    std::unique_ptr<UiSystem> m_ui;
    TimeState m_time;
    double m_lastRealtime = 0;
    // Fixed steps are counted from the time the current step size took effect, so a change of
    // size moves no step already run and none is summed from rounded increments.
    double m_fixedBaseTime = 0;
    int64_t m_fixedStepsSinceBase = 0;
    std::map<uint64_t, std::shared_ptr<GameObject>> m_objects;
    std::vector<Component*> m_behaviours;
    size_t m_behaviourCount = 0;
    // The active components that have their own Update, FixedUpdate, LateUpdate (in that
    // order), each in enable order like m_behaviours: a frame calls no empty hook.
    std::vector<Component*> m_phases[3];
    size_t m_phaseCount[3] = {0, 0, 0};
    // A component left the lists since they were last compacted. Only a removal opens a hole, so
    // until the next one a compaction would find what the last one left.
    bool m_removedSinceCompact = false;
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<std::shared_ptr<Object>> m_pendingDestroy;
    std::vector<std::shared_ptr<Object>> m_graveyard;
    struct FixedHook {
        int id;
        std::function<void()> run;
    };
    std::vector<FixedHook> m_fixedHooks;
    std::vector<FixedHook> m_addedHooks; // added while the hooks run
    bool m_runningHooks = false;
    bool m_hooksRemoved = false;
    int m_nextHookId = 1;
    std::function<void()> m_draw;
    bool m_quit = false;
};

} // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class T> T* Engine::FindIn(GameObject* go) {
    if (!go->activeInHierarchy() || go->IsDestroyed()) return nullptr;
    return go->GetComponent<T>();
}
} // namespace engine
