#pragma once
#include "engine/Math.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and rectangles. A null camera means a screen overlay:
// world x and y are screen pixels.
class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The world point on the rectangle's plane that the camera sees at the screen point; false
    // when the plane is edge-on or behind the camera.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector3& world);
    // The same point in the rectangle's own space (pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, const Camera* camera,
                                                   Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen, const Camera* camera = nullptr);
};

} // namespace engine
