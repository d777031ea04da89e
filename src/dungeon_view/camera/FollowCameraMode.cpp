/*
 * Eases the camera toward a point offset from the target's body, and can look for a point with a
 * clear view and turn to face the body. setTarget() fixes the ray length, viewingPosCheck() tests
 * a candidate and leaves a good one in m_newPos, and update() moves there.
 */
#include "dungeon_view/camera/FollowCameraMode.h"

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

void FollowCameraMode::setTarget(GameLogic::ICharacterInstance* target) {
    CameraModeBase::setTarget(target);
    // The ray stops half a unit short: an offset of length 10 gives 9.5. It is measured only here,
    // so a later change of offset counts from the next setTarget().
    m_relCameraPosMag = std::max(Offset().Magnitude() - 0.5f, 0.0f);
}

bool FollowCameraMode::viewingPosCheck(engine::Vector3 point, engine::Vector3 bodyPosition) {
    const engine::Vector3 direction = NormalizedOrZero(bodyPosition - point);
    auto hit = engine::Physics::Raycast(point, direction, m_relCameraPosMag);
    // Hitting the target's own body counts as a clear view.
    if (hit && hit->gameObject() && hit->gameObject()->transform() != ViewLookup::BodyTm(TargetCharacter)) return false;
    m_newPos = point;
    return true;
}

void FollowCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    const engine::Vector3 standard = body + Offset();
    const engine::Vector3 high = body + engine::Vector3{0, m_relCameraPosMag, 0};
    if (ViewingPointCheckEnabled) {
        // Candidates run from the standard point to straight above the body, and the first clear
        // one wins. If all five are blocked, m_newPos keeps its earlier value.
        const float steps[] = {0, 0.25f, 0.5f, 0.75f, 1};
        for (float s : steps)
            if (viewingPosCheck(Lerp(standard, high, s), body)) break;
    } else {
        m_newPos = standard;
    }
    engine::Transform* tm = Tm();
    tm->SetPosition(Lerp(tm->position(), m_newPos, FollowSpeed * dt));
    if (LookAtEnabled) {
        const engine::Vector3 look = body - tm->position();
        if (look.SqrMagnitude() > 0)
            tm->SetRotation(engine::Quaternion::Slerp(tm->rotation(), engine::Quaternion::LookRotation(look),
                                                      Clamp01(FollowSpeed * dt)));
    }
}

} // namespace PlayerView
