#pragma once
#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// A finger on the screen this frame. A finger that went down and up within one frame reads
// as Ended (it began too: `began` says so).
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Stationary;
    bool began = false;
};

} // namespace engine
