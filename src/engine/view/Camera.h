#pragma once
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// A view into the scene. Screen points are pixels of the current screen, lower-left origin,
// with z the distance along the camera's forward axis. Perspective by field of view (vertical,
// degrees) or orthographic by half-height.
class Camera final : public Component {
public:
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool value) { m_orthographic = value; }
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float depth() const { return m_depth; }
    void SetDepth(float depth);
    float nearClipPlane() const { return m_near; }
    void SetNearClipPlane(float d) { m_near = d; }
    float farClipPlane() const { return m_far; }
    void SetFarClipPlane(float d) { m_far = d; }
    uint32_t cullingMask() const { return m_cullingMask; }
    void SetCullingMask(uint32_t mask) { m_cullingMask = mask; }
    Color backgroundColor() const { return m_background; }
    void SetBackgroundColor(Color c) { m_background = c; }

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    // The first enabled camera tagged "MainCamera" of the current engine, or null.
    static Camera* main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_fieldOfView = 60;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_depth = 0;
    float m_near = 0.3f;
    float m_far = 1000;
    uint32_t m_cullingMask = 0xffffffffu;
    Color m_background{0.19f, 0.3f, 0.47f, 1};
};

} // namespace engine
