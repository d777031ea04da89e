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
    float DefaultFov = 70;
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

// Shakes the camera once per physics step until its strength has decayed.
class CameraShake final : public engine::Component {
public:
    engine::Transform* Tm() const { return transform(); }
    void shake(float intensity, float decay);
    void endShake() { m_intensity = 0; }
    bool Shaking() const { return m_intensity > 0; }
    float Intensity() const { return m_intensity; }

protected:
    void FixedUpdate() override;

private:
    engine::Vector3 m_startPos;
    engine::Quaternion m_startRot;
    float m_intensity = 0;
    float m_decay = 0;
};

} // namespace PlayerView
