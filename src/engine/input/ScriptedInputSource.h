#pragma once
#include <deque>
#include <vector>

#include "engine/input/IInputSource.h"

namespace engine {

// Input written ahead of time, frame by frame: frame 0 is the next frame the engine runs.
// The gestures are the ones a person makes: a click is a press and a release in one frame; a
// drag presses, moves in even steps and releases; a hold keeps the press over whole frames.
class ScriptedInputSource final : public IInputSource {
public:
    void Poll(std::vector<InputEvent>& events) override;

    void Add(int frame, InputEvent event);
    void PointerDown(Vector2 position, int frame = 0, int pointerId = 0);
    void PointerMove(Vector2 position, int frame = 0, int pointerId = 0);
    void PointerUp(Vector2 position, int frame = 0, int pointerId = 0);
    // Press and release in the same frame.
    void Click(Vector2 position, int frame = 0, int pointerId = 0);
    // Press in the frame, release `frames` frames later at the same place.
    void Hold(Vector2 position, int frames, int frame = 0, int pointerId = 0);
    // Press at `from` in the frame, move in `frames` equal steps (one a frame), release at
    // `to` with the last step. At least one step.
    void Drag(Vector2 from, Vector2 to, int frames, int frame = 0, int pointerId = 0);
    void KeyDown(KeyCode key, int frame = 0);
    void KeyUp(KeyCode key, int frame = 0);
    // Down in the frame, up `heldFrames` later (0: both in the same frame).
    void KeyPress(KeyCode key, int heldFrames = 0, int frame = 0);
    void Type(std::string text, int frame = 0);

    // Frames still holding scripted input.
    int PendingFrames() const { return static_cast<int>(m_frames.size()); }
    void Clear() { m_frames.clear(); }

private:
    std::vector<InputEvent>& FrameAt(int frame);
    std::deque<std::vector<InputEvent>> m_frames;
};

} // namespace engine
