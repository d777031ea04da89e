/*
 * Jitters the camera around the pose it had when a shake began, with an amplitude that falls to
 * zero. shake() stores that pose and the strength, and FixedUpdate() displaces, decays and finally
 * restores the rotation.
 */
#include "dungeon_view/camera/CameraShake.h"

#include "dungeon_view/PresentationRandom.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace PlayerView {

void CameraShake::shake(float intensity, float decay) {
    // A running shake wins over a new one, which also keeps an already displaced pose from
    // becoming the start pose.
    if (m_intensity > 0) return;
    // Turns the decay into a rate per second: 0.002 becomes 0.12, so at time scale 1 an intensity
    // of 0.3 lasts 2.5 seconds.
    m_decay = decay * 60;
    m_intensity = intensity;
    m_startPos = transform()->position();
    m_startRot = transform()->rotation();
}

namespace {
engine::Vector3 InsideUnitSphere() {
    for (;;) {
        const engine::Vector3 p{PresentationRandom::Range(-1.0f, 1.0f), PresentationRandom::Range(-1.0f, 1.0f),
                                PresentationRandom::Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1) return p;
    }
}
} // namespace

void CameraShake::FixedUpdate() {
    if (m_intensity <= 0) return;
    transform()->SetPosition(m_startPos + InsideUnitSphere() * m_intensity);
    // Component-wise, as the shake has always turned; the renderer normalises the rotation.
    engine::Quaternion q = m_startRot;
    q.x += PresentationRandom::Range(-m_intensity, m_intensity) * 0.2f;
    q.y += PresentationRandom::Range(-m_intensity, m_intensity) * 0.2f;
    q.z += PresentationRandom::Range(-m_intensity, m_intensity) * 0.2f;
    q.w += PresentationRandom::Range(-m_intensity, m_intensity) * 0.2f;
    transform()->SetRotation(q);
    m_intensity -= m_decay * engine::Time::fixedDeltaTime() * engine::Time::timeScale();
    if (m_intensity <= 0) transform()->SetRotation(m_startRot);
}

} // namespace PlayerView
