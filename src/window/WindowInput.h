#pragma once
#include <array>
#include <memory>
#include <string>
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/input/IInputSource.h"

union SDL_Event;

namespace window {

// The keys the game reads.
enum class Key { Escape, LeftShift, W, A, S, D, Q, E, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    engine::Vector2 position; // screen pixels, y upward from the bottom edge
};

// The mouse as the left button and its position, in screen pixels with y upward from the
// bottom edge, as the engine's UI counts them.
struct PointerState {
    engine::Vector2 position;
    bool held = false;
    bool pressed = false;  // went down since the last frame began
    bool released = false; // went up since the last frame began
};

// The engine's input as SDL's events give it: polled by the engine's input at the start of
// each frame, it hands over what happened since, in order.
class EventQueue final : public engine::IInputSource {
public:
    void Poll(std::vector<engine::InputEvent>& events) override {
        events.insert(events.end(), m_events.begin(), m_events.end());
        m_events.clear();
    }
    void Push(engine::InputEvent e) { m_events.push_back(std::move(e)); }
    size_t pending() const { return m_events.size(); }

private:
    std::vector<engine::InputEvent> m_events;
};

// What SDL's events say about the pointer, touches, keys, the window size and closing,
// gathered between two frames, and handed on to the engine through its queue. The window's logical size is the screen's, so event positions
// arrive in screen pixels whatever size the window has on the desktop.
class WindowInput {
public:
    WindowInput(int screenWidth, int screenHeight)
        : m_width(screenWidth), m_height(screenHeight), m_queue(std::make_shared<EventQueue>()) {}
    // The engine's input source these events feed.
    const std::shared_ptr<EventQueue>& queue() const { return m_queue; }

    // Forgets this frame's presses and releases and the touches that ended.
    void BeginFrame();
    void Handle(const SDL_Event& event);

    const PointerState& pointer() const { return m_pointer; }
    const std::vector<Touch>& touches() const { return m_touches; }
    bool KeyHeld(Key k) const { return m_held[Index(k)]; }
    bool KeyPressed(Key k) const { return m_pressed[Index(k)]; }
    bool KeyReleased(Key k) const { return m_released[Index(k)]; }
    // Escape is the phone's back key.
    bool BackPressed() const { return KeyPressed(Key::Escape); }
    bool closeRequested() const { return m_close; }
    // The screen size (the window's logical size).
    int screenWidth() const { return m_width; }
    int screenHeight() const { return m_height; }
    // Text typed since the frame began (UTF-8), for input fields.
    const std::string& typed() const { return m_typed; }

private:
    static size_t Index(Key k) { return static_cast<size_t>(k); }
    engine::Vector2 FromSdl(float x, float y) const { return {x, static_cast<float>(m_height) - y}; }
    void SetKey(int sdlKey, bool down, bool repeat);

    void Send(engine::InputEvent::Type type, engine::Vector2 at, int pointerId) {
        m_queue->Push(engine::InputEvent::Pointer(type, at, pointerId));
    }
    int m_width, m_height;
    std::shared_ptr<EventQueue> m_queue;
    PointerState m_pointer;
    std::vector<Touch> m_touches;
    std::array<bool, static_cast<size_t>(Key::Count)> m_held{}, m_pressed{}, m_released{};
    std::string m_typed;
    bool m_close = false;
};

} // namespace window
