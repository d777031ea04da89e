#pragma once
#include <memory>

#include "engine/Math.h"
#include "foundation/scene/ITouchInput.h"

// Touch queries. Without a registered input there are no touches.
class TouchUtil {
public:
    enum class TouchInfo : int { None = -1, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

    static void SetInput(std::shared_ptr<ITouchInput> input);

    static int GetTouchCount();
    // None when the number is not below the touch count.
    static TouchInfo GetTouchInfo(int touch);
    static bool IsTouch();
    // (0, 0) and an error line for a touch that does not exist.
    static engine::Vector2 GetTouchPosition(int touch);
    static engine::Vector2 GetTouchWorldPosition(int touch);
};
