/*
 * Drives the camera around the hero in three stages per update: field of view, orbit angle, then
 * position and yaw. The field of view comes first because its progress toward the close-up sets
 * how fast the orbit turns in super frenzy. Horde spawn events, received while the component is
 * enabled, reverse the orbit and pick a new speed factor; the next updates read both. The angle is
 * kept between updates and unwinds toward zero once the frenzy is over.
 */
#include "dungeon_view/camera/Ultimate1CameraMode.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "app/config/ConfigCamera.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/PresentationRandom.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/CameraMath.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "foundation/maths/MathUtil.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/movement/PhysicsUtil.h"

namespace PlayerView {

using namespace CameraMath;
using App::ConfigCamera;

void Ultimate1CameraMode::initialize(PlayerView::RoomCamera* roomCamera) {
    CameraModeBase::initialize(roomCamera);
    m_rotation = 0;
    m_superFrenzyRotationDirection = 1;
    m_superFrenzyRotationSpeed = 0;
    m_superFrenzyRotationSpeedFactor = 1;
    m_superFrenzyRotationSpeedTarget = 0;
}

// The view may not exist yet when the target is set; the reference then stays empty and update
// looks it up again. Clearing the velocity average keeps the old target's speed from widening the
// view for the new one.
void Ultimate1CameraMode::setTarget(GameLogic::ICharacterInstance* target) {
    CameraModeBase::setTarget(target);
    RoomView* room = RoomView::Current();
    m_targetCharacterView = room && target ? room->getCharacterViewForCharacter(target) : nullptr;
    m_velocityMovingAverage = engine::Vector3::Zero();
}

// The sign flips at once, while the new factor reaches the angle only through the eased speed in
// update. With the field of view at its default, the speed aimed for lies between 28 * 0.382,
// about 10.7, and 28 degrees per second.
void Ultimate1CameraMode::OnCharacterHordeSpawned(const GameLogic::IRoom::Spawnpoint*, bool isBoss, bool isRareEnemy) {
    if (isBoss || isRareEnemy) return;
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run || !run->SuperFrenzy().Active || run->CurrentGameplayState() != GameLogic::GameplayState::ACTION) return;
    m_superFrenzyRotationDirection = -m_superFrenzyRotationDirection;
    m_superFrenzyRotationSpeedFactor = PresentationRandom::Range(0.382f, 1.0f);
}

void Ultimate1CameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    CharacterView* view = m_targetCharacterView.Get();
    if (!view) {
        // A view made after the target was set (the hero's, at the run's first spawn).
        if (RoomView* room = RoomView::Current())
            m_targetCharacterView = room->getCharacterViewForCharacter(TargetCharacter);
        view = m_targetCharacterView.Get();
        if (!view) return;
    }
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    const bool frenzy = run && run->SuperFrenzy().Active;
    // Averages per call, not per second: from rest at a steady speed of 6 the magnitude reads 3,
    // then 4.5, then 5.25.
    m_velocityMovingAverage = m_velocityMovingAverage * 0.5f + TargetCharacter->Velocity() * 0.5f;
    const float m = m_velocityMovingAverage.Magnitude();

    CameraFieldOfViewAnimator* fov = RoomCamera ? RoomCamera->FovAnimator() : nullptr;
    engine::Camera* camera = RoomCamera ? RoomCamera->Camera() : nullptr;
    float t = 0;
    // While the animator runs its own animation the field of view is left to it, and t stays 0,
    // which asks for the fastest orbit.
    if (fov && camera && !fov->IsAnimating()) {
        const float base = fov->DefaultFov;
        float goal = base;
        float rate = 2;
        if (frenzy) {
            auto* self = ViewLookup::AsCharacter(TargetCharacter);
            GameLogic::Room* room = ViewLookup::ActiveRoom();
            GameLogic::CharacterInstance* enemy = room && self ? room->getClosestEnemyCharacter(self, false) : nullptr;
            // The query is tested before the call because calling an empty std::function throws.
            const bool critical = s_inCriticalTransition && s_inCriticalTransition();
            // An enemy is only looked up when self is set, so passing this test guarantees both
            // pointers for the distance check below.
            if (critical || !enemy || (self && self->IsExecutingSkill())) {
                goal = base;
                rate = 2;
            } else {
                const float d = GameLogic::PhysicsUtil::DistBetween(*self, *enemy);
                const float r = 3 * self->GetAttackRange();
                // The view narrows by 20 degrees only with an enemy within three attack ranges:
                // for a range of 2 that means up to 6 units away. Farther enemies leave the goal
                // at the default.
                if (d <= r) {
                    goal = base - 20;
                    rate = 1;
                }
            }
        } else {
            // Speed widens the view by at most 3 degrees. At a speed of 6 and a step of 1/60 s the
            // goal is 1 degree above the default.
            goal = std::clamp(base + m * 10 * dt, base, base + 3);
            rate = m > 1 ? 1.0f : 0.5f;
        }
        const float now = Lerp(camera->fieldOfView(), goal, rate * dt);
        camera->SetFieldOfView(now);
        // Share of the way from the default to the goal: 10 degrees narrower out of 20 gives 0.5.
        // The equality test avoids dividing by zero, and the clamp covers a view still on the
        // other side of the default.
        t = goal == base ? 0.0f : (now - base) / (goal - base);
        t = Clamp01(t);
    }

    const engine::Vector3 viewPos = view->Transform()->position();
    // Height is taken from the floor plane, not from the hero, so the anchor does not rise and
    // fall with the hero's view.
    engine::Vector3 anchor = engine::Vector3{viewPos.x, 0, viewPos.z} + Offset();
    // Outside production builds the person filming zooms and turns the camera by hand.
    if (const IMarketingBuildController* marketing = Binder::MarketingBuildController()) {
        const engine::Vector3 toView = viewPos - anchor;
        if (toView.SqrMagnitude() > 0) anchor = anchor + toView.Normalized() * marketing->CameraZooming();
        m_rotation = marketing->CameraRotation();
    } else if (frenzy) {
        // The closer the view, the slower the orbit: t = 0 aims for 28 degrees per second, t = 0.5
        // for 15 and t = 1 for 2, each times the spawn factor.
        m_superFrenzyRotationSpeedTarget = m_superFrenzyRotationSpeedFactor * Lerp(28.0f, 2.0f, t);
        m_superFrenzyRotationSpeed = Lerp(m_superFrenzyRotationSpeed, m_superFrenzyRotationSpeedTarget, dt);
        m_rotation = std::fmod(m_rotation + m_superFrenzyRotationSpeed * m_superFrenzyRotationDirection * dt, 360.0f);
    } else {
        // Unwinds by a share of what is left: with a step of 0.02 s an angle of 100 becomes 99.
        m_rotation = Lerp(m_rotation, 0.0f, 0.5f * dt);
    }
    const engine::Vector3 goal = MathUtil::RotatePointAroundPivot(anchor, viewPos, {0, m_rotation, 0});
    engine::Transform* tm = Tm();
    const engine::Vector3 look = viewPos - goal;
    if (look.SqrMagnitude() > 0) {
        const engine::Vector3 yawOf = engine::Quaternion::LookRotation(look.Normalized()).EulerAngles();
        const engine::Vector3 current = tm->eulerAngles();
        // Only the yaw follows the hero; pitch and roll keep the values the transform already has.
        tm->SetRotation(engine::Quaternion::Euler(current.x, yawOf.y, current.z));
    }
    tm->SetPosition(Lerp(tm->position(), goal, ConfigCamera::CAMERA_ULTIMATE1_FOLLOW_SPEED * dt));
}

void Ultimate1CameraMode::PrintZoom() const {
    const IMarketingBuildController* marketing = Binder::MarketingBuildController();
    if (!marketing) return;
    engine::Log::Info(fmt::format("zoom : {}", marketing->CameraZooming()));
    engine::Log::Info(fmt::format("rotation : {}", marketing->CameraRotation()));
}

void Ultimate1CameraMode::OnEnable() {
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus())
        bus->SubscribeCharacterHordeSpawned(
            GameLogic::Events::CharacterHordeSpawned::Bind<&Ultimate1CameraMode::OnCharacterHordeSpawned>(this));
}

// Binds the same method and object as OnEnable, so that the subscription made there is the one
// removed.
void Ultimate1CameraMode::OnDisable() {
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus())
        bus->UnsubscribeCharacterHordeSpawned(
            GameLogic::Events::CharacterHordeSpawned::Bind<&Ultimate1CameraMode::OnCharacterHordeSpawned>(this));
}

} // namespace PlayerView
