/*
 * Follows the hero and adds a slow pull up and back that builds while the hero runs and fades when
 * the hero slows. Each update first moves toward the follow point, then applies the pull to the
 * position just reached.
 */
#include "dungeon_view/camera/ZoomInOutCameraMode.h"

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

void ZoomInOutCameraMode::setTarget(GameLogic::ICharacterInstance* target) {
    CameraModeBase::setTarget(target);
    m_cumulativeMovement = 0;
}

void ZoomInOutCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    engine::Transform* tm = Tm();
    tm->SetPosition(Lerp(tm->position(), body + Offset(), ConfigCamera::CAMERA_FOLLOW_SPEED * dt));
    m_velocityMovingAverage = TargetCharacter->Velocity() * 0.5f + m_velocityMovingAverage * 0.5f;
    const float m = m_velocityMovingAverage.Magnitude();
    // Above a speed of 1 the pull grows with the speed, up to the maximum; at or below it, a share
    // is lost each step, so it fades ever more slowly.
    if (m > 1)
        m_cumulativeMovement = std::min(m_cumulativeMovement + m * ConfigCamera::CAMERA_ZOOM_OUT_SENSITIVITY * dt,
                                        ConfigCamera::CAMERA_ZOOM_MAX_DIST);
    else
        m_cumulativeMovement *= 1 - ConfigCamera::CAMERA_ZOOM_IN_SENSITIVITY * dt;
    // A long step can make the fading factor negative; the clamp then brings the pull back to
    // zero.
    m_cumulativeMovement = std::clamp(m_cumulativeMovement, 0.0f, ConfigCamera::CAMERA_ZOOM_MAX_DIST);
    const float c = m_cumulativeMovement;
    const engine::Vector3 p = tm->position();
    // Adds only 0.1 * dt of the pull per step: with c = 5 and dt = 0.02 the camera rises 0.01 and
    // moves 0.01 toward negative z.
    tm->SetPosition(Lerp(p, p + engine::Vector3{0, c, -c}, 0.1f * dt));
}

} // namespace PlayerView
