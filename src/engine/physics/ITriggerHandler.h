#pragma once

namespace engine {

class Collider;

// A component that also derives from this hears of trigger contacts of the colliders on its
// scene object. Called after a fixed step's fixed updates, once per entry and once per exit;
// a contact ends without an exit when either collider is disabled or destroyed.
class ITriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerHandler() = default;
};

} // namespace engine
