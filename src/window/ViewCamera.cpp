/*
 * Projects world points to screen pixels and places a camera over a room. A point goes through
 * ToView into the camera's frame, then ViewToScreen checks its depth and scales it by the focal
 * length over that depth.
 */
#include "window/ViewCamera.h"

#include <algorithm>
#include <cmath>

namespace window {

using engine::Vector3;

// The clamp keeps the tangent positive and finite. With a height of 1334 and 60 degrees this is
// 667 / 0.577, about 1155 pixels.
float ViewCamera::Focal() const {
    const float half = std::clamp(fieldOfView, 1.0f, 179.0f) * engine::kDeg2Rad * 0.5f;
    return static_cast<float>(height) * 0.5f / std::tan(half);
}

Vector3 ViewCamera::ToView(Vector3 world) const { return rotation.Normalized().Inverse() * (world - position); }

std::optional<Vector3> ViewCamera::ViewToScreen(Vector3 v) const {
    // Written as a negation so that a NaN depth is rejected as well.
    if (!(v.z >= nearClip) || v.z > farClip) return std::nullopt;
    const float f = Focal() / v.z;
    return Vector3{static_cast<float>(width) * 0.5f + v.x * f, static_cast<float>(height) * 0.5f - v.y * f, v.z};
}

std::optional<Vector3> ViewCamera::ToScreen(Vector3 world) const { return ViewToScreen(ToView(world)); }

ViewCamera ViewCamera::AboveRoom(const engine::Bounds& room, int width, int height) {
    ViewCamera camera;
    camera.width = width;
    camera.height = height;
    camera.fieldOfView = 50;
    const float pitch = 58; // degrees below the horizon
    const Vector3 centre = room.center();
    const Vector3 size = room.size();
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const float halfV = camera.fieldOfView * engine::kDeg2Rad * 0.5f;
    const float halfH = std::atan(std::tan(halfV) * aspect);
    // Far enough that the room's width fits across and its depth fits up and down.
    const float byWidth = std::max(size.x, 1.0f) * 0.55f / std::tan(halfH);
    // Half the depth would just fit; 0.6 leaves a margin, and the minimum of 1 keeps a flat room
    // from pulling the camera onto it.
    const float byDepth = std::max(size.z, 1.0f) * 0.6f / std::tan(halfV);
    const float distance = std::max(byWidth, byDepth) + size.y;
    camera.rotation = engine::Quaternion::Euler(pitch, 0, 0);
    camera.position = centre - camera.rotation * Vector3::Forward() * distance;
    camera.farClip = distance * 4 + 100;
    return camera;
}

} // namespace window
