/*
 * Declares the component that owns the camera's zoom; its routine handle tells whether an
 * animation is in progress.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/view/Camera.h"
#include "foundation/state_and_time/ManualTimer.h"

namespace PlayerView {

// Animates the room camera's field of view (the zooms of the floor routines).
class CameraFieldOfViewAnimator final : public engine::Component {
public:
    // Awake replaces this with the configured value, and Fov returns it when there is no camera.
    float DefaultFov = 70;
    // Also true during the delay, before the view starts to change.
    bool IsAnimating() const { return m_animationRoutine.IsRunning(); }
    void setFov(float fov);
    engine::RoutineHandle animate(float targetFov, float duration, float delay);
    float Fov() const;

protected:
    void Awake() override;

private:
    engine::Routine animationRoutine(float target, float duration, float delay);
    engine::Ref<engine::Camera> m_camera;
    ManualTimer m_timer;
    engine::RoutineHandle m_animationRoutine;
};

} // namespace PlayerView
