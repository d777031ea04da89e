#pragma once
#include <cstddef>
#include <cstdint>

namespace PlayerView {

enum class CameraMode : int32_t {
    Follow = 0,
    ZoomInOut = 1,
    TargetEnemy = 2,
    Behind = 3,
    Predictive = 4,
    Ultimate1 = 5
};

// Hash of a camera-mode key: the value itself.
struct CameraModeBoxAvoidanceComparer {
    size_t operator()(CameraMode mode) const { return static_cast<size_t>(mode); }
};

} // namespace PlayerView
