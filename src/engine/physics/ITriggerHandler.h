#pragma once

namespace engine {

class Collider;

// A component that also derives from this hears, while it is enabled, of the trigger contacts
// of the colliders on its scene object: after a fixed step's fixed updates, once per entry and
// once per exit, the trigger's side first. A contact ends without an exit when either collider
// is disabled or destroyed, and a later overlap is a new entry.
class ITriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerHandler() = default;
};

} // namespace engine
