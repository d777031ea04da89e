#pragma once
#include <memory>

#include "engine/input/IInputSource.h"
#include "engine/input/Touch.h"

namespace engine {

class InputState;

// The current engine's input this frame (nothing held, no touch, without an engine).
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static int touchCount();
    static Touch GetTouch(int index);
    static bool touchSupported();
    static Vector2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // The current engine's input source and touch capability.
    static void SetSource(std::shared_ptr<IInputSource> source);
    static void SetTouchSupported(bool supported);

private:
    static const InputState& State();
};

} // namespace engine
