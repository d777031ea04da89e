#pragma once
#include <optional>

#include "engine/Math.h"
#include "engine/physics/Bounds.h"

namespace window {

// A perspective view of the world: where a camera stands and looks (left-handed, y up,
// forward +z), its vertical field of view, clip planes and the pixel size of the picture.
struct ViewCamera {
    engine::Vector3 position;
    engine::Quaternion rotation;
    float fieldOfView = 60; // vertical, in degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    int width = 750;
    int height = 1334;

    // Pixels per world unit at depth 1.
    float Focal() const;
    // The point in the camera's frame (x right, y up, z forward).
    engine::Vector3 ToView(engine::Vector3 world) const;
    // Screen pixels (y downward) and depth of a point between the clip planes; nothing otherwise.
    std::optional<engine::Vector3> ToScreen(engine::Vector3 world) const;
    // A point of the camera's frame to the screen, under the same rule.
    std::optional<engine::Vector3> ViewToScreen(engine::Vector3 view) const;

    // Looks down at the room from above its near side, tilted so the whole floor fits the
    // picture's width and the characters still show their height.
    static ViewCamera AboveRoom(const engine::Bounds& room, int width, int height);
};

} // namespace window
