/*
 * Holds fixed tuning values for the camera and its modes, with no state and no functions.
 */
#pragma once
#include <array>

#include "app/config/LayerEnums.h"

namespace App {

// Camera constants of the room camera and its modes.
class ConfigCamera {
public:
    // Quarter turns in degrees; 360 is left out because it would repeat 0 and give that direction
    // double weight in an even draw.
    static constexpr std::array<float, 4> RANDOMIZED_STARTING_ROTATION_X{0.0f, 90.0f, 180.0f, 270.0f};
    static constexpr float DEFAULT_FOV = 70.0f;
    static constexpr float CRIT_SHAKE_INTENSITY = 0.1f;
    static constexpr float CRIT_SHAKE_DECAY = 0.01f;
    // Built from a bare number, so renumbering the enum would silently select another mode here.
    static constexpr PlayerView::CameraMode DEFAULT_CAMERA_MODE{5}; // Ultimate1
    static constexpr float CAMERA_FOLLOW_SPEED = 11.0f;
    static constexpr float CAMERA_ZOOM_FOLLOW_SPEED = 20.0f;
    static constexpr float CAMERA_ZOOM_OUT_SENSITIVITY = 10.0f;
    static constexpr float CAMERA_ZOOM_IN_SENSITIVITY = 0.3f;
    static constexpr float CAMERA_ZOOM_MAX_DIST = 130.0f;
    static constexpr float CAMERA_TARGET_ENEMY_FOLLOW_SPEED = 2.0f;
    static constexpr float CAMERA_BEHIND_FOLLOW_SPEED = 5.0f;
    static constexpr float CAMERA_BEHIND_SENSITIVITY = 0.02f;
    static constexpr float CAMERA_BEHIND_OFFSET_Y = 15.0f;
    // With Y and Z both 15, the offset rises at 45 degrees and is about 21.2 long.
    static constexpr float CAMERA_BEHIND_OFFSET_Z = 15.0f;
    static constexpr float CAMERA_PREDICTIVE_STATIONARY_SMOOTHING = 2.0f;
    static constexpr float CAMERA_PREDICTIVE_RUN_SMOOTHING = 4.0f;
    static constexpr float CAMERA_PREDICTIVE_DISTANCE_FACTOR = 1.3f;
    static constexpr float CAMERA_PREDICTIVE_SENSITIVITY = 0.05f;
    static constexpr float CAMERA_ULTIMATE1_FOLLOW_SPEED = 15.0f;
    static constexpr float CAMERA_ULTIMATE1_DISTANCE_FACTOR = 1.0f;
    static constexpr float CAMERA_ULTIMATE1_STATIONARY_SENSITIVITY = 0.005f;
    static constexpr float CAMERA_ULTIMATE1_RUNNING_SENSITIVITY = 0.015f;
};

} // namespace App
