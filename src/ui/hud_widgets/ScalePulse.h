#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/core/RectTransform.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "foundation/tweens_and_curves/TransformAnimation.h"
#include "platform/Random.h"

namespace PlayerView {

// A scale bounce of a rectangle: up to MAX_SCALE and back on real time, then a pause, again
// and again while looping; started by itself when PLAY_ON_AWAKE.
class ScalePulse : public engine::Component {
public:
    engine::Ref<engine::RectTransform> TargetRectTm;
    float MAX_SCALE = 1.3f;
    float ANIMATION_DURATION = 1.5f;
    float WAIT_BETWEEN_CYCLES = 0.2f;
    bool LOOPING = true;
    bool PLAY_ON_AWAKE = true;

    // Only while the object is active: the bounce restarts at once.
    void Play();
    // The bounce under way finishes; no new one starts.
    void Stop() { m_enabled = false; }
    bool Enabled() const { return m_enabled; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine MainRoutine();

    bool m_enabled = false;
    ManualTimer m_timer;
    App::TransformAnimation* m_ta = nullptr; // on this object: lives as long as this component
    engine::RoutineHandle m_mainRoutine;
    platform::Random m_random{0x5ca1e};
};

} // namespace PlayerView
