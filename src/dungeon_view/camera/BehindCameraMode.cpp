/*
 * Eases the camera toward a point above the target, set back against the averaged facing, and then
 * turns it to look at the body. Without a usable body the camera is left as it is.
 */
#include "dungeon_view/camera/BehindCameraMode.h"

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

void BehindCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    const engine::Vector3 goal = body + engine::Vector3{0, ConfigCamera::CAMERA_BEHIND_OFFSET_Y, 0} -
                                 NormalizedOrZero(m_facingMovingAverage) * ConfigCamera::CAMERA_BEHIND_OFFSET_Z;
    engine::Transform* tm = Tm();
    // The interpolation factor is clamped to 1, so a long frame lands on the goal instead of
    // overshooting it. A factor of 0.1 closes a tenth of the remaining gap.
    tm->SetPosition(Lerp(tm->position(), goal, ConfigCamera::CAMERA_BEHIND_FOLLOW_SPEED * dt));
    const engine::Vector3 look = body - tm->position();
    // With the camera exactly on the body there is no direction to look in, so the old rotation is
    // kept.
    if (look.SqrMagnitude() > 0) {
        // Straight down has no unique up: the forward axis of the world serves as the view's top.
        const bool vertical = std::fabs(look.x) < 1e-6f && std::fabs(look.z) < 1e-6f;
        tm->SetRotation(
            engine::Quaternion::LookRotation(look, vertical ? engine::Vector3::Forward() : engine::Vector3::Up()));
    }
}

} // namespace PlayerView
