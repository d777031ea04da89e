/*
 * Turns the source's events into key, mouse and finger state for one frame. BeginFrame runs before
 * the state is read: it drops the one-frame flags, ages the fingers, polls, then hands the events
 * in order to Apply. Held keys and live fingers carry over to the next frame.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::BeginFrame() {
    m_down.reset();
    m_up.reset();
    m_mouseDown = m_mouseUp = false;
    m_typed.clear();
    m_events.clear();
    for (Finger& f : m_fingers) {
        if (!f.present) continue;
        // A lifted finger keeps its slot through the frame that reports it, so that readers see
        // Ended or Canceled; the slot is freed one frame later.
        if (f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled) {
            f.present = false;
            continue;
        }
        f.touch.phase = TouchPhase::Stationary;
        f.touch.deltaPosition = {};
        f.touch.began = false;
    }
    if (m_source) m_source->Poll(m_events);
    for (const InputEvent& e : m_events) Apply(e);
    m_touchCount =
        static_cast<int>(std::count_if(m_fingers.begin(), m_fingers.end(), [](const Finger& f) { return f.present; }));
}

// Null when the id has no live slot and none may be, or can be, claimed; Apply then drops the
// touch part of the event.
InputState::Finger* InputState::FingerFor(int id, bool create) {
    for (Finger& f : m_fingers)
        if (f.present && f.touch.fingerId == id) return &f;
    if (!create) return nullptr;
    for (Finger& f : m_fingers)
        if (!f.present) {
            f = Finger{};
            f.present = true;
            f.touch.fingerId = id;
            f.order = m_nextOrder++;
            return &f;
        }
    return nullptr;
}

void InputState::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case T::KeyDown:
        if (e.key == KeyCode::None || e.key == KeyCode::Count) return;
        // A repeated KeyDown for a held key is no new press.
        if (!m_held.test(Index(e.key))) m_down.set(Index(e.key));
        m_held.set(Index(e.key));
        return;
    case T::KeyUp:
        if (e.key == KeyCode::None || e.key == KeyCode::Count) return;
        if (m_held.test(Index(e.key))) m_up.set(Index(e.key));
        m_held.reset(Index(e.key));
        return;
    case T::Text: m_typed += e.text; return;
    default: break;
    }
    if (e.pointerId == 0) {
        m_mousePosition = e.position;
        if (e.type == T::PointerDown) {
            m_mouseDown = !m_mouseHeld;
            m_mouseHeld = true;
        } else if (e.type == T::PointerUp || e.type == T::PointerCancel) {
            m_mouseUp = m_mouseHeld;
            m_mouseHeld = false;
        }
    }
    if (!m_touchSupported) return;
    Finger* f = FingerFor(e.pointerId, e.type == T::PointerDown);
    if (!f) return;
    Touch& t = f->touch;
    switch (e.type) {
    case T::PointerDown:
        t.phase = TouchPhase::Began;
        t.began = true;
        t.position = e.position;
        break;
    case T::PointerMove:
        // Adds up over the frame: moves from x 10 to 14 and then to 20 leave a delta of 10.
        t.deltaPosition += e.position - t.position;
        t.position = e.position;
        // A finger that moves in its first frame still reads as Began.
        if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
        break;
    case T::PointerUp:
        t.deltaPosition += e.position - t.position;
        t.position = e.position;
        t.phase = TouchPhase::Ended;
        break;
    case T::PointerCancel: t.phase = TouchPhase::Canceled; break;
    default: break;
    }
}

Touch InputState::GetTouch(int index) const {
    // Touches by the order their fingers went down.
    std::array<const Finger*, kMaxPointers> present{};
    int n = 0;
    for (const Finger& f : m_fingers)
        if (f.present) present[static_cast<size_t>(n++)] = &f;
    // Slots are reused, so slot order is not touch order: a third finger landing in a freed slot 0
    // has order 2 and sorts after slot 1's order 1.
    std::sort(present.begin(), present.begin() + n,
              [](const Finger* a, const Finger* b) { return a->order < b->order; });
    if (index < 0 || index >= n) return {};
    return present[static_cast<size_t>(index)]->touch;
}

} // namespace engine
