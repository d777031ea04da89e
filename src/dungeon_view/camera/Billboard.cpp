/*
 * Turns an object to face a camera, from LateUpdate or, in manual mode, only when Face is called.
 */
#include "dungeon_view/camera/Billboard.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace PlayerView {

void Billboard::Setup(engine::Camera* camera, bool reversed, bool manualUpdate) {
    m_camera = camera;
    m_reversed = reversed;
    m_manualUpdate = manualUpdate;
}

engine::Camera* Billboard::Camera() const {
    engine::Camera* camera = m_camera.Get();
    return camera ? camera : engine::Camera::main();
}

void Billboard::Face() {
    const engine::Camera* camera = Camera();
    if (!camera) return;
    const engine::Vector3 fromCamera = transform()->position() - camera->transform()->position();
    // An object at the camera's own position has no direction to turn to and keeps its rotation.
    if (fromCamera.SqrMagnitude() <= 0) return;
    // Taking the camera's up keeps the object upright on screen even when the camera is tilted.
    const engine::Vector3 up = camera->transform()->up();
    const engine::Vector3 forward = m_reversed ? fromCamera.Normalized() : fromCamera.Normalized() * -1.0f;
    transform()->SetRotation(engine::Quaternion::LookRotation(forward, up));
}

void Billboard::LateUpdate() {
    if (!m_manualUpdate) Face();
}

} // namespace PlayerView
