#include "dungeon_view/camera/TargetEnemyCameraMode.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/config/ConfigApp.h"
#include "app/config/ConfigCamera.h"
#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/ViewLookup.h"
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

using App::ConfigCamera;

namespace {

[[maybe_unused]] float Clamp01(float t) { return t < 0 ? 0.0f : (t > 1 ? 1.0f : t); }
[[maybe_unused]] engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return engine::Vector3::Lerp(a, b, Clamp01(t));
}
[[maybe_unused]] float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
[[maybe_unused]] engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    return v.SqrMagnitude() > 1e-10f ? v.Normalized() : engine::Vector3::Zero();
}

} // namespace

void TargetEnemyCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    engine::Vector3 goal = body + Offset();
    if (GameLogic::ICharacterInstance* enemy = TargetCharacter->TargetCharacter())
        goal = enemy->BodyPosition() + Offset();
    Tm()->SetPosition(Lerp(Tm()->position(), goal, ConfigCamera::CAMERA_TARGET_ENEMY_FOLLOW_SPEED * dt));
}

} // namespace PlayerView
