/*
 * Runs one field of view animation at a time as a routine on unscaled time, so zooms go on while
 * the game is slowed or paused. A new animate or setFov call stops the one in progress.
 */
#include "dungeon_view/camera/CameraFieldOfViewAnimator.h"

#include "app/config/ConfigCamera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/tweens_and_curves/Easing.h"

namespace PlayerView {

void CameraFieldOfViewAnimator::Awake() {
    m_camera = gameObject()->GetComponent<engine::Camera>();
    DefaultFov = App::ConfigCamera::DEFAULT_FOV;
}

float CameraFieldOfViewAnimator::Fov() const {
    engine::Camera* camera = m_camera.Get();
    return camera ? camera->fieldOfView() : DefaultFov;
}

// The routine is stopped first, otherwise its next step would overwrite the value set here.
void CameraFieldOfViewAnimator::setFov(float fov) {
    if (m_animationRoutine.IsRunning()) StopRoutine(m_animationRoutine);
    m_animationRoutine.Clear();
    if (engine::Camera* camera = m_camera.Get()) camera->SetFieldOfView(fov);
}

engine::RoutineHandle CameraFieldOfViewAnimator::animate(float targetFov, float duration, float delay) {
    if (m_animationRoutine.IsRunning()) StopRoutine(m_animationRoutine);
    m_animationRoutine = StartRoutine(animationRoutine(targetFov, duration, delay));
    return m_animationRoutine;
}

engine::Routine CameraFieldOfViewAnimator::animationRoutine(float target, float duration, float delay) {
    if (delay > 0) {
        m_timer.set(delay);
        while (!m_timer.Idle()) {
            m_timer.tick(engine::Time::unscaledDeltaTime());
            co_await engine::NextFrame{};
        }
    }
    // Three more frames pass even without a delay. The starting value is read after them, so
    // changes made during the wait are respected.
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    engine::Camera* camera = m_camera.Get();
    if (!camera) co_return;
    const float from = camera->fieldOfView();
    if (duration <= 0) {
        camera->SetFieldOfView(target);
        m_animationRoutine.Clear();
        co_return;
    }
    m_timer.set(duration);
    while (!m_timer.Idle()) {
        camera->SetFieldOfView(from + (target - from) *
                                          Easing::Apply(m_timer.normalizedProgress(), Easing::Function::SMOOTHSTEP));
        m_timer.tick(engine::Time::unscaledDeltaTime());
        co_await engine::NextFrame{};
    }
    // The loop ends once the timer is idle, before a step at full progress is drawn, so the exact
    // target is set here.
    camera->SetFieldOfView(target);
    m_animationRoutine.Clear();
}

} // namespace PlayerView
