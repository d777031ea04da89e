#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// Logic attached to an animator state by the controller data (by type name): told when its
// state is entered and left. A leave is told before the next state's enter.
class StateMachineBehaviour {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    virtual ~StateMachineBehaviour() = default;
    // The settings the controller data gives this behaviour (field name to text), once, when
    // the animator takes the controller.
    virtual void Configure(const std::map<std::string, std::string, std::less<>>& /*fields*/) {}
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {}

    // The type name the controller data uses; registering a name again replaces its factory.
    static void Register(std::string typeName, Factory factory);
    template <class T> static void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    // A new behaviour of the type, or null for a name never registered.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);
};

// A component that receives clip events: the animator calls it with the event's method name and
// text; it answers whether it has such a method.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(std::string_view functionName, const std::string& stringParameter) = 0;
};

} // namespace engine
