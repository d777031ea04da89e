#include "window/WindowInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace window {

void WindowInput::BeginFrame() {
    m_pointer.pressed = m_pointer.released = false;
    m_pressed.fill(false);
    m_released.fill(false);
    m_typed.clear();
    std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : m_touches) t.phase = TouchPhase::Stationary;
}

void WindowInput::SetKey(int sdlKey, bool down, bool repeat) {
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
        if (e.motion.which != SDL_TOUCH_MOUSEID) m_pointer.position = FromSdl(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as touches; SDL's mouse copies of them would count twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        m_pointer.position = FromSdl(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            m_pointer.held = m_pointer.pressed = true;
        } else if (m_pointer.held) {
            m_pointer.held = false;
            m_pointer.released = true;
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const engine::Vector2 at = FromSdl(e.tfinger.x * static_cast<float>(m_width), e.tfinger.y * static_cast<float>(m_height));
        auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.id == e.tfinger.fingerId; });
        if (e.type == SDL_FINGERDOWN) {
            if (it == m_touches.end()) m_touches.push_back({e.tfinger.fingerId, TouchPhase::Began, at});
        } else if (it != m_touches.end()) {
            it->position = at;
            if (e.type == SDL_FINGERUP)
                it->phase = TouchPhase::Ended;
            else if (it->phase != TouchPhase::Began)
                it->phase = TouchPhase::Moved;
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: SetKey(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0); break;
    case SDL_TEXTINPUT: m_typed += e.text.text; break;
    default: break;
    }
}

} // namespace window
