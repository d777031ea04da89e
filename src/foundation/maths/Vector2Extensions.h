#pragma once
#include "engine/Math.h"

class Vector2Extensions {
public:
    // Turned by that many degrees about the axis normal to the plane.
    static engine::Vector2 Rotate(engine::Vector2 v, float degrees);
};
