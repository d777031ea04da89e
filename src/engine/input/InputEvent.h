#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One raw input happening, as a source reports it. Positions are screen pixels with the
// origin at the lower-left corner and y up (a window source turns its own coordinates round).
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    int pointerId = 0; // 0 is the mouse or the first finger
    Vector2 position;
    KeyCode key = KeyCode::None;
    std::string text; // typed text (UTF-8), for Text events

    static InputEvent Pointer(Type type, Vector2 position, int pointerId = 0) {
        InputEvent e;
        e.type = type;
        e.position = position;
        e.pointerId = pointerId;
        return e;
    }
    static InputEvent Key(Type type, KeyCode key) {
        InputEvent e;
        e.type = type;
        e.key = key;
        return e;
    }
    static InputEvent Typed(std::string text) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(text);
        return e;
    }
};

} // namespace engine
