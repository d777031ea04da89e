#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Math.h"

namespace engine {

// An 8-bit colour, as vertices carry it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(Color c) {
        auto q = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

// A vertex of a graphic's mesh, in the graphic's own rectangle space (pivot at the origin).
// Three vertices make a triangle.
struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
};

} // namespace engine
