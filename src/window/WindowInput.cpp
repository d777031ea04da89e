/*
 * Translates SDL events into two outputs: state that can be asked for during a frame, and engine
 * events pushed on a queue in the order they happened. BeginFrame has to run before a frame's
 * events are passed to Handle, because it wipes the one-frame flags that Handle sets. Positions
 * are flipped to y upward before they are stored or sent, so both outputs agree.
 */
#include "window/WindowInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace window {

namespace {

engine::KeyCode ToKeyCode(SDL_Keycode key) {
    using engine::KeyCode;
    // Works by offset, which relies on both enumerations listing the letters, and below the
    // digits, without gaps.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
    }
}

} // namespace

void WindowInput::BeginFrame() {
    m_pointer.pressed = m_pointer.released = false;
    m_pressed.fill(false);
    m_released.fill(false);
    m_typed.clear();
    // A finished touch stays listed for the frame in which it ended and is dropped at the start of
    // the next one.
    std::erase_if(m_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    // Touches still down count as resting until a motion event says otherwise.
    for (Touch& t : m_touches) t.phase = TouchPhase::Stationary;
}

void WindowInput::SetKey(int sdlKey, bool down, bool repeat) {
    // The engine's queue gets no auto-repeats, so holding a key down sends one KeyDown.
    if (const engine::KeyCode code = ToKeyCode(sdlKey); code != engine::KeyCode::None && !repeat)
        m_queue->Push(
            engine::InputEvent::Key(down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp, code));
    Key key;
    switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: key = Key::Escape; break;
    case SDLK_LSHIFT: key = Key::LeftShift; break;
    case SDLK_w: key = Key::W; break;
    case SDLK_a: key = Key::A; break;
    case SDLK_s: key = Key::S; break;
    case SDLK_d: key = Key::D; break;
    case SDLK_q: key = Key::Q; break;
    case SDLK_e: key = Key::E; break;
    default: return;
    }
    const size_t i = Index(key);
    // A press needs a real change from up to down, and a release the reverse. Both flags can be
    // set in one frame when a key is tapped quickly.
    if (down && !repeat && !m_held[i]) m_pressed[i] = true;
    if (!down && m_held[i]) m_released[i] = true;
    m_held[i] = down;
}

void WindowInput::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: m_close = true; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) m_close = true;
        break;
    case SDL_MOUSEMOTION:
        // Mouse motion made up from a finger is dropped, as the finger events below already report
        // it.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        m_pointer.position = FromSdl(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        Send(engine::InputEvent::Type::PointerMove, m_pointer.position, 0);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as touches; SDL's mouse copies of them would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        m_pointer.position = FromSdl(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // A second down without an up between them sends nothing more to the engine.
            if (!m_pointer.held) Send(engine::InputEvent::Type::PointerDown, m_pointer.position, 0);
            m_pointer.held = m_pointer.pressed = true;
        } else if (m_pointer.held) {
            // An up whose down was never seen here is ignored, so each PointerUp follows a
            // PointerDown.
            m_pointer.held = false;
            m_pointer.released = true;
            Send(engine::InputEvent::Type::PointerUp, m_pointer.position, 0);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window. On a screen 1334 high, 0.25 from
        // the top is 333.5, which flips to 1000.5 from the bottom.
        const engine::Vector2 at =
            FromSdl(e.tfinger.x * static_cast<float>(m_width), e.tfinger.y * static_cast<float>(m_height));
        auto it = std::find_if(m_touches.begin(), m_touches.end(),
                               [&](const Touch& t) { return t.id == e.tfinger.fingerId; });
        // The engine numbers pointers from 0 in the order the fingers went down.
        if (e.type == SDL_FINGERDOWN) {
            if (it == m_touches.end()) {
                m_touches.push_back({e.tfinger.fingerId, TouchPhase::Began, at});
                Send(engine::InputEvent::Type::PointerDown, at, static_cast<int>(m_touches.size() - 1));
            }
        } else if (it != m_touches.end()) {
            it->position = at;
            const int pointerId = static_cast<int>(it - m_touches.begin());
            if (e.type == SDL_FINGERUP) {
                // The entry is only marked here, so that readers of touches() can still see the
                // finger lift.
                it->phase = TouchPhase::Ended;
                Send(engine::InputEvent::Type::PointerUp, at, pointerId);
            } else {
                // A finger that lands and moves within one frame keeps Began, or readers would
                // miss its start.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                Send(engine::InputEvent::Type::PointerMove, at, pointerId);
            }
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: SetKey(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0); break;
    case SDL_TEXTINPUT:
        // Added to rather than replaced, as several text events can arrive in one frame.
        m_typed += e.text.text;
        m_queue->Push(engine::InputEvent::Typed(e.text.text));
        break;
    default: break;
    }
}

} // namespace window
