#pragma once
#include "engine/Math.h"

namespace engine {

class GameObject;
class Graphic;
class Canvas;

// One graphic under a screen point. The pointers are good until the UI tree next changes
// (read them in the frame they were found).
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    int depth = 0; // place in the drawing order: higher is drawn later
    int index = 0; // place in the list of hits
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

} // namespace engine
