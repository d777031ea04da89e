/*
 * Rotates a 2D vector with the standard rotation matrix: (1, 0) by 90 degrees becomes about (0,
 * 1).
 */
#include "foundation/maths/Vector2Extensions.h"

#include <cmath>

using engine::Vector2;

Vector2 Vector2Extensions::Rotate(Vector2 v, float degrees) {
    float r = degrees * engine::kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
