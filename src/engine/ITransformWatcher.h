#pragma once

namespace engine {

// Told when a watched transform's world placement may have changed: its own local values, its
// parent, or any ancestor's placement. Called in the middle of the change, so a watcher only
// takes note and does its work later.
class ITransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~ITransformWatcher() = default;
};

} // namespace engine
