/*
 * Places the camera ahead of the target in the direction it has lately been facing. Each update
 * blends the facing into a running average, adds a lead along it to the usual offset, and eases
 * toward the result.
 */
#include "dungeon_view/camera/PredictiveCameraMode.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/config/ConfigApp.h"
#include "app/config/ConfigCamera.h"
#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/CameraMath.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "foundation/maths/MathUtil.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/movement/PhysicsUtil.h"

namespace PlayerView {

using namespace CameraMath;
using App::ConfigCamera;

void PredictiveCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    // With a sensitivity of 0.1, a steady new facing weighs 0.1 after one update and 0.19 after
    // two, so quick turns barely swing the camera.
    m_facingMovingAverage = TargetCharacter->Facing() * ConfigCamera::CAMERA_PREDICTIVE_SENSITIVITY +
                            m_facingMovingAverage * (1 - ConfigCamera::CAMERA_PREDICTIVE_SENSITIVITY);
    // Normalizing keeps the lead the same length however short the average has become.
    const engine::Vector3 goal =
        body + Offset() + NormalizedOrZero(m_facingMovingAverage) * ConfigCamera::CAMERA_PREDICTIVE_DISTANCE_FACTOR;
    const float smoothing = TargetCharacter->Velocity().Magnitude() > 2
                                ? ConfigCamera::CAMERA_PREDICTIVE_RUN_SMOOTHING
                                : ConfigCamera::CAMERA_PREDICTIVE_STATIONARY_SMOOTHING;
    Tm()->SetPosition(Lerp(Tm()->position(), goal, smoothing * dt));
}

} // namespace PlayerView
