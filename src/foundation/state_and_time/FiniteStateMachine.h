#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// A state machine whose changes run as routines on an owner component, so that a change can
// wait for a delay and for the old state's exit routine and the new state's enter routine.
// The machine does not own its states; the owner keeps them for the machine's life.
class FiniteStateMachine {
public:
    using Action = std::function<void()>;
    using UpdateAction = std::function<void(float)>;
    using RoutineFactory = std::function<engine::Routine()>;

    class State {
    public:
        State(std::string name, int id) : m_name(std::move(name)), m_ID(id) {}
        State(Action enterMethod, UpdateAction updateMethod, Action exitMethod, std::string name, int id)
            : m_enterMethod(std::move(enterMethod)),
              m_updateMethod(std::move(updateMethod)),
              m_exitMethod(std::move(exitMethod)),
              m_name(std::move(name)),
              m_ID(id) {}
        State(UpdateAction updateMethod, std::string name, int id)
            : m_updateMethod(std::move(updateMethod)), m_name(std::move(name)), m_ID(id) {}
        // States may be subclassed and owned through a base pointer.
        virtual ~State() = default;
        State(const State&) = default;
        State& operator=(const State&) = default;
        State(State&&) = default;
        State& operator=(State&&) = default;

        const std::string& Name() const { return m_name; }
        int ID() const { return m_ID; }
        const Action& EnterMethod() const { return m_enterMethod; }
        void SetEnterMethod(Action a) { m_enterMethod = std::move(a); }
        const UpdateAction& UpdateMethod() const { return m_updateMethod; }
        void SetUpdateMethod(UpdateAction a) { m_updateMethod = std::move(a); }
        const Action& ExitMethod() const { return m_exitMethod; }
        void SetExitMethod(Action a) { m_exitMethod = std::move(a); }
        const RoutineFactory& EnterRoutine() const { return m_enterRoutine; }
        void SetEnterRoutine(RoutineFactory f) { m_enterRoutine = std::move(f); }
        const RoutineFactory& ExitRoutine() const { return m_exitRoutine; }
        void SetExitRoutine(RoutineFactory f) { m_exitRoutine = std::move(f); }

    private:
        Action m_enterMethod;
        UpdateAction m_updateMethod;
        Action m_exitMethod;
        std::string m_name;
        int m_ID;
        RoutineFactory m_enterRoutine;
        RoutineFactory m_exitRoutine;
    };

    // The owner may be the component that holds the machine as a member, still under
    // construction (its handle is then empty): it is taken again on the first change.
    explicit FiniteStateMachine(engine::Component* owner);
    // Stops a change still in progress, whose routine would otherwise resume on a machine
    // that is gone.
    virtual ~FiniteStateMachine();
    FiniteStateMachine(const FiniteStateMachine&) = delete;
    FiniteStateMachine& operator=(const FiniteStateMachine&) = delete;

    // Run just before a change leaves the current state / once it has entered the new one.
    void OnPreStateChange(Action action) { m_onPreStateChange = std::move(action); }
    void OnStateChanged(Action action) { m_onStateChanged = std::move(action); }

    State* CurrentState() const { return m_currentState; }
    State* PreviousState() const { return m_previousState; }
    State* GlobalState() const { return m_globalState; }
    void SetGlobalState(State* state) { m_globalState = state; }

    // Changes to newState after delaySeconds, counted in fixed steps once per frame. A change
    // with no delay and plain actions completes within the call. A change still in progress
    // is stopped (with an error line); an enter or exit routine it started is not, and runs to
    // its end on the owner.
    void changeState(State* newState, float delaySeconds = 0);
    bool isInState(const State* state) const { return state == m_currentState; }
    // The global state's update action, then the current state's.
    void update(float dt);
    // Empties the states; a change in progress goes on.
    void clear();

    bool ChangeInProgress() const { return m_changeRoutine.IsRunning(); }

private:
    engine::Component* Owner();
    engine::Routine ChangeRoutine(State* newState, float delaySeconds, uint64_t token);

    engine::Ref<engine::Component> m_owner;
    engine::Component* m_pendingOwner = nullptr; // under construction when the machine was made
    engine::RoutineHandle m_changeRoutine;
    uint64_t m_changeToken = 0;
    State* m_currentState = nullptr;
    State* m_previousState = nullptr;
    State* m_globalState = nullptr;
    Action m_onPreStateChange;
    Action m_onStateChanged;
};
