/*
 * Moves the camera object for the various camera modes. An update first asks TargetBody for the
 * target's position and leaves the camera alone when there is none, then works out a goal and
 * eases toward it by a speed times dt. Modes keep their own averages between frames, so they
 * depend on being updated regularly. Ultimate1 does the most: it also drives the field of view,
 * circles the target during the super frenzy and listens for spawned hordes through the event bus.
 */
#include "dungeon_view/camera/CameraModes.h"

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

// Keeps the speed times dt factors from overshooting: a speed of 4 with a frame of 0.5 seconds
// gives 2, is cut to 1, and the camera lands on its goal.
float Clamp01(float t) { return t < 0 ? 0.0f : (t > 1 ? 1.0f : t); }
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) { return engine::Vector3::Lerp(a, b, Clamp01(t)); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    return v.SqrMagnitude() > 1e-10f ? v.Normalized() : engine::Vector3::Zero();
}

} // namespace

void CameraModeBase::LateUpdate() {
    if (AutomaticUpdate) update(engine::Time::deltaTime());
}

bool CameraModeBase::TargetBody(engine::Vector3& bodyPosition) const {
    GameLogic::CharacterInstance* c = ViewLookup::AsCharacter(TargetCharacter);
    GameLogic::PhysicsBody* body = c ? c->PhysicsBody() : nullptr;
    if (!body || !body->Transform()) return false;
    engine::CharacterController* capsule = body->CharacterController();
    if (capsule && !capsule->enabled()) return false;
    bodyPosition = body->Transform()->position();
    return true;
}

engine::Vector3 CameraModeBase::Offset() const { return RoomCamera ? RoomCamera->Offset : engine::Vector3::Zero(); }

// The ray length is taken from the offset at this moment, so initialize must come first, and a
// later change of the offset counts only after the target is set again. An offset of {0, 11, -10}
// is 14.87 long and gives 14.37; the maximum keeps short offsets from going negative.
void FollowCameraMode::setTarget(GameLogic::ICharacterInstance* target) {
    CameraModeBase::setTarget(target);
    m_relCameraPosMag = std::max(Offset().Magnitude() - 0.5f, 0.0f);
}

// Casts a ray from the candidate point toward the body. A hit on anything but the target's own
// body means the view is blocked; no hit at all counts as clear. m_newPos is written only for a
// clear point.
bool FollowCameraMode::viewingPosCheck(engine::Vector3 point, engine::Vector3 bodyPosition) {
    const engine::Vector3 direction = NormalizedOrZero(bodyPosition - point);
    auto hit = engine::Physics::Raycast(point, direction, m_relCameraPosMag);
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
        // Tries five points from the normal place up to straight above the body and takes the
        // first with a clear view, so the camera rises only as far as it must. When all five are
        // blocked, m_newPos keeps its value from before and the camera goes on toward that.
        const float steps[] = {0, 0.25f, 0.5f, 0.75f, 1};
        for (float s : steps)
            if (viewingPosCheck(Lerp(standard, high, s), body)) break;
    } else {
        m_newPos = standard;
    }
    engine::Transform* tm = Tm();
    tm->SetPosition(Lerp(tm->position(), m_newPos, FollowSpeed * dt));
    if (LookAtEnabled) {
        // Measured from the position just set, so the rotation matches where the camera is now.
        const engine::Vector3 look = body - tm->position();
        if (look.SqrMagnitude() > 0)
            tm->SetRotation(engine::Quaternion::Slerp(tm->rotation(), engine::Quaternion::LookRotation(look),
                                                      Clamp01(FollowSpeed * dt)));
    }
}

void ZoomInOutCameraMode::setTarget(GameLogic::ICharacterInstance* target) {
    CameraModeBase::setTarget(target);
    m_cumulativeMovement = 0;
}

void ZoomInOutCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    engine::Transform* tm = Tm();
    tm->SetPosition(Lerp(tm->position(), body + Offset(), ConfigCamera::CAMERA_FOLLOW_SPEED * dt));
    // Half old, half new: a target that jumps from rest to speed 4 is averaged as 2, 3, 3.5 and so
    // on, which keeps short stops from flipping the zoom.
    m_velocityMovingAverage = TargetCharacter->Velocity() * 0.5f + m_velocityMovingAverage * 0.5f;
    const float m = m_velocityMovingAverage.Magnitude();
    // Above speed 1 the distance grows with the speed up to its maximum; at or below it, the
    // distance shrinks by a share of itself per frame, quickly at first and then ever more slowly.
    if (m > 1)
        m_cumulativeMovement = std::min(m_cumulativeMovement + m * ConfigCamera::CAMERA_ZOOM_OUT_SENSITIVITY * dt,
                                        ConfigCamera::CAMERA_ZOOM_MAX_DIST);
    else
        m_cumulativeMovement *= 1 - ConfigCamera::CAMERA_ZOOM_IN_SENSITIVITY * dt;
    // In a very long frame the shrinking factor can drop below zero; the clamp turns the result
    // into 0 instead of a zoom in the wrong direction.
    m_cumulativeMovement = std::clamp(m_cumulativeMovement, 0.0f, ConfigCamera::CAMERA_ZOOM_MAX_DIST);
    const float c = m_cumulativeMovement;
    const engine::Vector3 p = tm->position();
    // A second, small step on top of the follow, up and back by equal amounts. With c = 5 and dt =
    // 0.02 the factor is 0.002, so the camera moves 0.01 up and 0.01 back; the follow step pulls
    // against it in the next frame.
    tm->SetPosition(Lerp(p, p + engine::Vector3{0, c, -c}, 0.1f * dt));
}

void TargetEnemyCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    engine::Vector3 goal = body + Offset();
    // The enemy's position replaces the target's own as the centre; without an enemy the camera
    // simply follows the target.
    if (GameLogic::ICharacterInstance* enemy = TargetCharacter->TargetCharacter()) goal = enemy->BodyPosition() + Offset();
    Tm()->SetPosition(Lerp(Tm()->position(), goal, ConfigCamera::CAMERA_TARGET_ENEMY_FOLLOW_SPEED * dt));
}

void BehindCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    const engine::Vector3 goal = body + engine::Vector3{0, ConfigCamera::CAMERA_BEHIND_OFFSET_Y, 0} -
                                 NormalizedOrZero(m_facingMovingAverage) * ConfigCamera::CAMERA_BEHIND_OFFSET_Z;
    engine::Transform* tm = Tm();
    tm->SetPosition(Lerp(tm->position(), goal, ConfigCamera::CAMERA_BEHIND_FOLLOW_SPEED * dt));
    const engine::Vector3 look = body - tm->position();
    if (look.SqrMagnitude() > 0) {
        // Straight down has no unique up: the forward axis of the world serves as the view's top.
        const bool vertical = std::fabs(look.x) < 1e-6f && std::fabs(look.z) < 1e-6f;
        tm->SetRotation(engine::Quaternion::LookRotation(look, vertical ? engine::Vector3::Forward() : engine::Vector3::Up()));
    }
}

void PredictiveCameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    // The two weights add up to 1, so the sensitivity is the share of the newest facing. Quick
    // turns are smoothed out before they move the goal.
    m_facingMovingAverage = TargetCharacter->Facing() * ConfigCamera::CAMERA_PREDICTIVE_SENSITIVITY +
                            m_facingMovingAverage * (1 - ConfigCamera::CAMERA_PREDICTIVE_SENSITIVITY);
    // The average is normalized, so the camera leads by the same distance however long the average
    // is. When opposite facings cancel out to almost nothing, the lead is dropped.
    const engine::Vector3 goal =
        body + Offset() + NormalizedOrZero(m_facingMovingAverage) * ConfigCamera::CAMERA_PREDICTIVE_DISTANCE_FACTOR;
    const float smoothing = TargetCharacter->Velocity().Magnitude() > 2 ? ConfigCamera::CAMERA_PREDICTIVE_RUN_SMOOTHING
                                                                         : ConfigCamera::CAMERA_PREDICTIVE_STATIONARY_SMOOTHING;
    Tm()->SetPosition(Lerp(Tm()->position(), goal, smoothing * dt));
}

// The orbit's state is reset here and not in setTarget, so changing the target keeps the current
// angle and speed.
void Ultimate1CameraMode::initialize(PlayerView::RoomCamera* roomCamera) {
    CameraModeBase::initialize(roomCamera);
    m_rotation = 0;
    m_superFrenzyRotationDirection = 1;
    m_superFrenzyRotationSpeed = 0;
    m_superFrenzyRotationSpeedFactor = 1;
    m_superFrenzyRotationSpeedTarget = 0;
}

// The view may not exist yet; a null result is fine here because update looks it up again.
void Ultimate1CameraMode::setTarget(GameLogic::ICharacterInstance* target) {
    CameraModeBase::setTarget(target);
    RoomView* room = RoomView::Current();
    m_targetCharacterView = room && target ? room->getCharacterViewForCharacter(target) : nullptr;
    m_velocityMovingAverage = engine::Vector3::Zero();
}

// An ordinary horde that spawns in the action phase of a super frenzy reverses the orbit and draws
// a new speed factor. Bosses and rare enemies leave it as it is.
void Ultimate1CameraMode::OnCharacterHordeSpawned(const GameLogic::IRoom::Spawnpoint*, bool isBoss, bool isRareEnemy) {
    if (isBoss || isRareEnemy) return;
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    if (!run || !run->SuperFrenzy().Active || run->CurrentGameplayState() != GameLogic::GameplayState::ACTION) return;
    m_superFrenzyRotationDirection = -m_superFrenzyRotationDirection;
    m_superFrenzyRotationSpeedFactor = PresentationRandom::Range(0.382f, 1.0f);
}

// Works in three steps: the field of view, then the orbit angle, then position and yaw. The first
// hands t to the second, so the order matters: t tells how far the zoom has come and thereby how
// fast the camera circles.
void Ultimate1CameraMode::update(float dt) {
    engine::Vector3 body;
    if (!TargetBody(body)) return;
    CharacterView* view = m_targetCharacterView.Get();
    if (!view) {
        // A view made after the target was set (the hero's, at the run's first spawn).
        if (RoomView* room = RoomView::Current()) m_targetCharacterView = room->getCharacterViewForCharacter(TargetCharacter);
        view = m_targetCharacterView.Get();
        if (!view) return;
    }
    GameLogic::ActiveDungeon* run = ViewLookup::CurrentRun();
    const bool frenzy = run && run->SuperFrenzy().Active;
    m_velocityMovingAverage = m_velocityMovingAverage * 0.5f + TargetCharacter->Velocity() * 0.5f;
    const float m = m_velocityMovingAverage.Magnitude();

    CameraFieldOfViewAnimator* fov = RoomCamera ? RoomCamera->FovAnimator() : nullptr;
    engine::Camera* camera = RoomCamera ? RoomCamera->Camera() : nullptr;
    float t = 0;
    // A running zoom animation has priority; writing the field of view here as well would fight
    // with it. In that case t stays 0, the value for no zoom.
    if (fov && camera && !fov->IsAnimating()) {
        const float base = fov->DefaultFov;
        float goal = base;
        float rate = 2;
        if (frenzy) {
            auto* self = ViewLookup::AsCharacter(TargetCharacter);
            GameLogic::Room* room = ViewLookup::ActiveRoom();
            GameLogic::CharacterInstance* enemy = room && self ? room->getClosestEnemyCharacter(self, false) : nullptr;
            const bool critical = s_inCriticalTransition && s_inCriticalTransition();
            // These cases return the view to its base width, so that the zoom does not hide a
            // transition or a skill. The callback is optional, and without it no transition is
            // assumed.
            if (critical || !enemy || (self && self->IsExecutingSkill())) {
                goal = base;
                rate = 2;
            } else {
                const float d = GameLogic::PhysicsUtil::DistBetween(*self, *enemy);
                // The zoom begins within three attack ranges of the closest enemy: with a range of
                // 2, at a distance of 6 or less. It narrows the view by 20 degrees, for example
                // from 70 to 50, at half the rate used for widening it again.
                const float r = 3 * self->GetAttackRange();
                if (d <= r) {
                    goal = base - 20;
                    rate = 1;
                }
            }
        } else {
            // Movement widens the view slightly, by 3 degrees at most. A speed of 5 with a frame
            // of 0.02 seconds asks for 5 * 10 * 0.02 = 1 degree.
            goal = std::clamp(base + m * 10 * dt, base, base + 3);
            rate = m > 1 ? 1.0f : 0.5f;
        }
        const float now = Lerp(camera->fieldOfView(), goal, rate * dt);
        camera->SetFieldOfView(now);
        // The share of the way from base to goal, which also works when the goal is below the
        // base: at 60 between 70 and 50 it is -10 / -20 = 0.5. The check for an equal goal avoids
        // dividing by zero.
        t = goal == base ? 0.0f : (now - base) / (goal - base);
        t = Clamp01(t);
    }

    const engine::Vector3 viewPos = view->Transform()->position();
    // The height is fixed at 0 before the offset is added, so a view that moves up or down does
    // not carry the camera's anchor with it.
    const engine::Vector3 anchor = engine::Vector3{viewPos.x, 0, viewPos.z} + Offset();
    if (frenzy) {
        // The closer the zoom, the slower the orbit: 28 degrees per second at t = 0, 15 at 0.5 and
        // 2 at 1, each times the drawn factor. The actual speed eases toward this, while a change
        // of direction takes effect at once.
        m_superFrenzyRotationSpeedTarget = m_superFrenzyRotationSpeedFactor * Lerp(28.0f, 2.0f, t);
        m_superFrenzyRotationSpeed = Lerp(m_superFrenzyRotationSpeed, m_superFrenzyRotationSpeedTarget, dt);
        m_rotation = std::fmod(m_rotation + m_superFrenzyRotationSpeed * m_superFrenzyRotationDirection * dt, 360.0f);
    } else {
        // Outside the frenzy the angle decays to 0 by its plain value, so from 270 the camera
        // turns back through 180 and 90 and does not take the shorter way over 360.
        m_rotation = Lerp(m_rotation, 0.0f, 0.5f * dt);
    }
    const engine::Vector3 goal = MathUtil::RotatePointAroundPivot(anchor, viewPos, {0, m_rotation, 0});
    engine::Transform* tm = Tm();
    const engine::Vector3 look = viewPos - goal;
    if (look.SqrMagnitude() > 0) {
        const engine::Vector3 yawOf = engine::Quaternion::LookRotation(look.Normalized()).EulerAngles();
        const engine::Vector3 current = tm->eulerAngles();
        // Only the yaw is replaced; pitch and roll stay as the camera had them. The yaw is that of
        // the goal and is set at once, while the position below eases after it.
        tm->SetRotation(engine::Quaternion::Euler(current.x, yawOf.y, current.z));
    }
    tm->SetPosition(Lerp(tm->position(), goal, ConfigCamera::CAMERA_ULTIMATE1_FOLLOW_SPEED * dt));
}

void Ultimate1CameraMode::OnEnable() {
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus())
        bus->SubscribeCharacterHordeSpawned(
            GameLogic::Events::CharacterHordeSpawned::Bind<&Ultimate1CameraMode::OnCharacterHordeSpawned>(this));
}

// The handler is bound exactly as in OnEnable, so that the bus can match it to the subscription. A
// missing bus is skipped in both.
void Ultimate1CameraMode::OnDisable() {
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus())
        bus->UnsubscribeCharacterHordeSpawned(
            GameLogic::Events::CharacterHordeSpawned::Bind<&Ultimate1CameraMode::OnCharacterHordeSpawned>(this));
}

} // namespace PlayerView
