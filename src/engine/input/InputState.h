#pragma once
#include <array>
#include <bitset>
#include <memory>
#include <vector>

#include "engine/input/IInputSource.h"
#include "engine/input/Touch.h"

namespace engine {

// One engine's input for the current frame: what the source reported since the last frame,
// kept as key and pointer states and as the ordered list of events (which the event system
// replays, so a press and a release in the same frame both count).
class InputState {
public:
    static constexpr int kMaxPointers = 10;

    void SetSource(std::shared_ptr<IInputSource> source) { m_source = std::move(source); }
    IInputSource* source() const { return m_source.get(); }
    const std::shared_ptr<IInputSource>& sharedSource() const { return m_source; }
    // Forgets the last frame's changes, then polls the source.
    void BeginFrame();

    bool GetKey(KeyCode key) const { return m_held.test(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return m_down.test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return m_up.test(Index(key)); }
    bool anyKey() const { return m_held.any(); }

    int touchCount() const { return m_touchCount; }
    // Touches in the order their fingers went down; out of range gives a default touch.
    Touch GetTouch(int index) const;
    bool touchSupported() const { return m_touchSupported; }
    void SetTouchSupported(bool supported) { m_touchSupported = supported; }

    // The mouse is pointer 0 (a touch screen reports its first finger there too).
    Vector2 mousePosition() const { return m_mousePosition; }
    bool GetMouseButton(int button) const { return button == 0 && m_mouseHeld; }
    bool GetMouseButtonDown(int button) const { return button == 0 && m_mouseDown; }
    bool GetMouseButtonUp(int button) const { return button == 0 && m_mouseUp; }
    // Text typed this frame (UTF-8).
    const std::string& inputString() const { return m_typed; }

    const std::vector<InputEvent>& events() const { return m_events; }

private:
    struct Finger {
        bool present = false;
        Touch touch;
        int order = 0;
    };
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    void Apply(const InputEvent& e);
    Finger* FingerFor(int id, bool create);

    std::shared_ptr<IInputSource> m_source;
    std::vector<InputEvent> m_events;
    std::bitset<static_cast<size_t>(KeyCode::Count)> m_held, m_down, m_up;
    std::array<Finger, kMaxPointers> m_fingers{};
    int m_touchCount = 0;
    int m_nextOrder = 0;
    bool m_touchSupported = false;
    Vector2 m_mousePosition;
    bool m_mouseHeld = false, m_mouseDown = false, m_mouseUp = false;
    std::string m_typed;
};

} // namespace engine
