/*
 * Keeps a queue of event lists, one for each coming frame, and hands out the front one at each
 * Poll. The gestures are built from single pointer and key events, which Add appends to their
 * frame, so events within a frame play in the order of the calls. Frame numbers count from the
 * next Poll, not from the start of the script.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>

namespace engine {

void ScriptedInputSource::Poll(std::vector<InputEvent>& events) {
    if (m_frames.empty()) return;
    for (InputEvent& e : m_frames.front()) events.push_back(std::move(e));
    // An empty frame is used up too, which is what keeps the gaps between scripted events.
    m_frames.pop_front();
}

// Pads the queue with empty frames up to the one asked for: frame 3 on an empty queue makes four.
// Negative frames count as 0.
std::vector<InputEvent>& ScriptedInputSource::FrameAt(int frame) {
    frame = std::max(frame, 0);
    while (static_cast<int>(m_frames.size()) <= frame) m_frames.emplace_back();
    return m_frames[static_cast<size_t>(frame)];
}

void ScriptedInputSource::Add(int frame, InputEvent event) { FrameAt(frame).push_back(std::move(event)); }

void ScriptedInputSource::PointerDown(Vector2 p, int frame, int id) {
    Add(frame, InputEvent::Pointer(InputEvent::Type::PointerDown, p, id));
}
void ScriptedInputSource::PointerMove(Vector2 p, int frame, int id) {
    Add(frame, InputEvent::Pointer(InputEvent::Type::PointerMove, p, id));
}
void ScriptedInputSource::PointerUp(Vector2 p, int frame, int id) {
    Add(frame, InputEvent::Pointer(InputEvent::Type::PointerUp, p, id));
}

void ScriptedInputSource::Click(Vector2 p, int frame, int id) {
    PointerDown(p, frame, id);
    PointerUp(p, frame, id);
}

void ScriptedInputSource::Hold(Vector2 p, int frames, int frame, int id) {
    PointerDown(p, frame, id);
    PointerUp(p, frame + std::max(frames, 0), id);
}

void ScriptedInputSource::Drag(Vector2 from, Vector2 to, int frames, int frame, int id) {
    frames = std::max(frames, 1);
    PointerDown(from, frame, id);
    for (int i = 1; i <= frames; ++i) {
        // Starts at 1 / frames and ends at exactly 1: from x 0 to 100 in 4 frames, the moves go to
        // 25, 50, 75 and 100.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        PointerMove(from + (to - from) * t, frame + i, id);
    }
    PointerUp(to, frame + frames, id);
}

void ScriptedInputSource::KeyDown(KeyCode key, int frame) {
    Add(frame, InputEvent::Key(InputEvent::Type::KeyDown, key));
}
void ScriptedInputSource::KeyUp(KeyCode key, int frame) { Add(frame, InputEvent::Key(InputEvent::Type::KeyUp, key)); }

void ScriptedInputSource::KeyPress(KeyCode key, int heldFrames, int frame) {
    KeyDown(key, frame);
    KeyUp(key, frame + std::max(heldFrames, 0));
}

void ScriptedInputSource::Type(std::string text, int frame) { Add(frame, InputEvent::Typed(std::move(text))); }

} // namespace engine
