#pragma once

#include "engine/Math.h"

// The platform's touch screen and main camera as TouchUtil reads them; the input layer
// registers its implementation at start-up.
class ITouchInput {
public:
    enum class Phase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

    virtual ~ITouchInput() = default;
    virtual int TouchCount() const = 0;
    virtual Phase TouchPhase(int index) const = 0;
    virtual engine::Vector2 TouchPosition(int index) const = 0;
    // The main camera's conversion of a screen point (x, y, depth) into world space.
    virtual engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen) const = 0;
};
