#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

// The frame hooks a component class overrides, seen from a friend of Component (an override
// the friend cannot name counts as one).
struct HookBits {
    static constexpr uint8_t Update = 1, FixedUpdate = 2, LateUpdate = 4;
    static constexpr uint8_t FrameHooks = Update | FixedUpdate | LateUpdate;
    // Not a frame hook: the class hears of trigger contacts (ITriggerHandler).
    static constexpr uint8_t TriggerHandler = 8;
};

// A component of a scene object. Hooks run in this order: Awake (at once when added to an
// active object, else on first activation), OnEnable, Start (before the first update), then
// Update / FixedUpdate / LateUpdate each frame, OnDisable, OnDestroy.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    // The engine of this component's object, or null once that engine is gone.
    Engine* OwnerEngine() const;
    Transform* transform() const { return m_transform; }
    const std::string& name() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component; its first step runs inside this call.
    // Refused (empty handle, log line) while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    Ref<Component> GetRef() { return Ref<Component>(this); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    void TrackRoutine(const RoutineHandle& h) { m_routines.push_back(h); }
    void UntrackRoutine(const RoutineHandle& h);
    void RunAwake();
    void Activate();
    void Deactivate();
    void RunDestroy();

    // The flags first, so that the frame passes find the start flag beside the class pointer
    // they read next, in one cache line more often than not.
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_active = false; // enabled hook ran and disable hook has not
    bool m_isTransform = false;
    bool m_destroying = false; // the destroy hook has begun: it runs once
    GameObject* m_gameObject = nullptr;
    Transform* m_transform = nullptr; // its object's, kept: read on every move
    std::vector<RoutineHandle> m_routines;
    // Which of the frame hooks the component's class has its own of (HookBits); the engine
    // calls only those. Every hook unless the class is known.
    uint8_t m_hooks = HookBits::FrameHooks;
    int32_t m_updateSlot = -1;
    int32_t m_phaseSlot[3] = {-1, -1, -1}; // in the engine's Update, FixedUpdate, LateUpdate lists
};

} // namespace engine
