#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "foundation/tweens_and_curves/Easing.h"

namespace App {

// How a tween with several loops goes on after each loop: from its start again, back and
// forth, or onward from where the last loop ended (each loop adds the change once more).
enum class TweenLoopType { Restart, Yoyo, Incremental };

// The clock a tween runs on: the game's scaled frame time, or real time (runs while the time
// scale is 0).
enum class TweenTimeMode { Scaled, Unscaled };

// One running tween's settings and progress; owned by the tween service, reached through
// Tween handles.
struct TweenState {
    // Reads the start value (once the delay has passed) and applies a position along the
    // change: 0 is the start, 1 the end; back easings and onward loops go beyond.
    std::function<void()> captureStart;
    std::function<void(float)> apply;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::string tag;
    engine::Ref<engine::Object> target;
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    float elapsed = 0; // within the current loop, after the delay
    int loops = 1;     // -1: endless
    int loopsDone = 0;
    TweenLoopType loopType = TweenLoopType::Restart;
    TweenTimeMode timeMode = TweenTimeMode::Scaled;
    Easing::Function easing = Easing::Function::LINEAR;
    bool started = false;
    bool paused = false;
    bool killed = false;
    bool completed = false;
};

// A handle to a tween, and its set-up: the setters apply at once and return the handle, so a
// tween is set up in one expression. Reads as gone once the tween has completed or was killed
// (its target destroyed included); every call on a gone handle does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

    // The delay runs once, before the first loop; a negative one counts as 0.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Easing::Function easing);
    // loops is the number of loops in all, -1 for endless; 0 counts as 1.
    Tween& SetLoops(int loops, TweenLoopType type = TweenLoopType::Restart);
    Tween& SetTimeMode(TweenTimeMode mode);
    // The tween is killed, without its callbacks, once the target is destroyed; the service can
    // also kill every tween of a target.
    Tween& SetTarget(engine::Object* target);
    Tween& SetTag(std::string tag);
    // Called after each step's value has been applied.
    Tween& OnUpdate(std::function<void()> callback);
    // Called once, after the last loop's end value has been applied.
    Tween& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    bool IsPaused() const;
    // With complete, the end value of the last loop is applied and the completion callback
    // runs first.
    void Kill(bool complete = false);
    // Seconds of the current loop run (the delay not counted); 0 when gone.
    float Elapsed() const;
    int CompletedLoops() const;

private:
    std::shared_ptr<TweenState> Live() const;
    std::weak_ptr<TweenState> m_state;
};

} // namespace App
