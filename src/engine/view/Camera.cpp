#include "engine/view/Camera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/core/UiSystem.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

void Camera::SetDepth(float depth) {
    m_depth = depth;
    if (Engine* e = OwnerEngine()) e->Ui().MarkStructureDirty();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* tm = transform();
    const Vector3 local = tm ? tm->rotation().Inverse() * (world - tm->position()) : world;
    const float halfH = m_orthographic ? m_orthographicSize : std::tan(m_fieldOfView * 0.5f * kDegToRad);
    const float halfW = halfH * aspect();
    if (m_orthographic) return {0.5f + 0.5f * local.x / halfW, 0.5f + 0.5f * local.y / halfH, local.z};
    if (std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
    return {0.5f + 0.5f * local.x / (local.z * halfW), 0.5f + 0.5f * local.y / (local.z * halfH), local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float vx = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
    const float vy = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
    const float halfH = m_orthographic ? m_orthographicSize : std::tan(m_fieldOfView * 0.5f * kDegToRad);
    const float halfW = halfH * aspect();
    Vector3 local = m_orthographic ? Vector3{vx * halfW, vy * halfH, screen.z}
                                   : Vector3{vx * halfW * screen.z, vy * halfH * screen.z, screen.z};
    const Transform* tm = transform();
    return tm ? tm->position() + tm->rotation() * local : local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Transform* tm = transform();
    if (m_orthographic) {
        const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, m_near});
        return Ray(origin, tm ? tm->forward() : Vector3::Forward());
    }
    const Vector3 origin = tm ? tm->position() : Vector3{};
    return Ray(origin, ScreenToWorldPoint({screen.x, screen.y, 1}) - origin);
}

Camera* Camera::main() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (Camera* c : e->Ui().cameras())
        if (c->IsActiveAndEnabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

void Camera::OnEnable() {
    if (Engine* e = OwnerEngine()) e->Ui().AddCamera(this);
}
void Camera::OnDisable() {
    if (Engine* e = OwnerEngine()) e->Ui().RemoveCamera(this);
}

} // namespace engine
