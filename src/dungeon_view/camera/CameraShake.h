#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace PlayerView {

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
