/*
 * Eases the camera toward the enemy that the followed character is targeting, or toward the
 * character itself when it has no target, by one partial step per update.
 */
#include "dungeon_view/camera/TargetEnemyCameraMode.h"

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

void TargetEnemyCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    engine::Vector3 goal = body + Offset();
    // Both goals add the same offset, so gaining or losing an enemy moves the point looked at but
    // keeps the camera's placement relative to it.
    if (GameLogic::ICharacterInstance* enemy = TargetCharacter->TargetCharacter())
        goal = enemy->BodyPosition() + Offset();
    Tm()->SetPosition(Lerp(Tm()->position(), goal, ConfigCamera::CAMERA_TARGET_ENEMY_FOLLOW_SPEED * dt));
}

} // namespace PlayerView
