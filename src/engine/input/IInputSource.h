#pragma once
#include <vector>

#include "engine/input/InputEvent.h"

namespace engine {

// Where a frame's input comes from: a script in tests, the window's events on the desktop.
// Polled once at the start of every frame.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Appends, in order, what happened since the last poll.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

} // namespace engine
