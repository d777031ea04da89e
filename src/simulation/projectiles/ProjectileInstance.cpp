/*
 * Runs a pooled shot from launch to return. A launch goes through Initialize, then the setup of a
 * straight or curved flight, then Release, which makes the shot touchable and known to the room
 * and the event bus. Fixed steps age and steer it, and trigger contacts deal its hits. Lifetime,
 * lost ground, a contact or the shooter's end lead to destroy, which announces the end and parks
 * the shot for reuse. Event handlers may take the shot back in the middle of a method, so
 * m_launched is read again after such calls.
 */
#include "simulation/projectiles/ProjectileInstance.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/config/Layers.h"
#include "app/config/Tags.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/systems/DestructiblePhysicsBody.h"
#include "gameplay/GameState.h"
#include "gameplay/state/GameplayState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/combat/CmdDealDamageToCharacter.h"
#include "gameplay/commands/combat/CmdPushCharacter.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_HydroPump.h"
#include "simulation/FinalCast.h"
#include "simulation/movement/PhysicsBody.h"
#include "simulation/room/Room.h"
#include "simulation/RunLookup.h"

namespace GameLogic {
namespace {

// The push a water shot gives the character it touches: the HydroPump configuration's, or its
// class default when the asset is missing.
float HydroPumpKnockBackForce() {
    const auto config = ConfigSkill::GetData<ConfigSkill_HydroPump>();
    return config ? config->KnockBackForce : ConfigSkill_HydroPump().KnockBackForce;
}

// The live component of a final class on a touched object.
template <class Final> Final* ComponentOf(const engine::GameObject& object) {
    // A component already marked destroyed can still be in the list, so the search passes over it
    // and goes on.
    for (const auto& c : object.components())
        if (Final* found = AsFinal<Final>(c.get()); found && !found->IsDestroyed()) return found;
    return nullptr;
}

bool InActionState() { return CurrentRun::InAction(); }

} // namespace

engine::Transform* ProjectileInstance::Transform() const { return transform(); }
// The shared pointer keeps the memory of the collider but not its life in the scene, so a
// destroyed one reads as null here. Callers test for null each time; the body below works alike.
engine::SphereCollider* ProjectileInstance::SphereCollider() const {
    return m_sphereCollider && !m_sphereCollider->IsDestroyed() ? m_sphereCollider.get() : nullptr;
}
engine::Rigidbody* ProjectileInstance::Rigidbody() const {
    return m_rigidbody && !m_rigidbody->IsDestroyed() ? m_rigidbody.get() : nullptr;
}

void ProjectileInstance::Awake() {
    auto* sphere = gameObject()->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetEnabled(false); // off while pooled
    m_sphereCollider = std::static_pointer_cast<engine::SphereCollider>(sphere->shared_from_this());
    auto* body = gameObject()->AddComponent<engine::Rigidbody>();
    // Gravity is added by hand in FixedUpdate, scaled by each shot's own factor; the engine's
    // gravity would come on top of it.
    body->SetUseGravity(false);
    m_rigidbody = std::static_pointer_cast<engine::Rigidbody>(body->shared_from_this());
}

// First half of a launch: ties the shot to its shooter, places it and takes over its properties.
// On false the shot has already gone back to the pool, so the caller must stop without calling
// Release.
bool ProjectileInstance::Initialize(ICharacterInstance* owner, engine::Vector3 spawnPoint,
                                    ProjectileProperties&& properties) {
    // Only a pooled character of the simulation gives a handle that reads as gone with it.
    auto* shooter = AsFinal<CharacterInstance>(owner);
    m_owningCharacter = shooter ? shooter->weak_from_this() : std::weak_ptr<CharacterInstance>();
    if (m_owningCharacter.expired()) {
        engine::Log::Error(std::string("ProjectileInstance: ") + gameObject()->name() +
                           " not launched: its shooter is not a character of the run");
        ReturnToPool();
        return false;
    }
    // Set before the shooter is watched, because OnCharacterPreDestroyed ignores a shot that is
    // not launched.
    m_launched = true;
    WatchShooters();
    transform()->SetPosition(spawnPoint);
    m_properties = std::move(properties);
    // The radius is set at each launch, since a reused sphere still has the size of its previous
    // shot.
    if (engine::SphereCollider* sphere = SphereCollider()) sphere->SetRadius(m_properties.Radius());
    m_lifetimeTimer = m_properties.MaxLifetime();
    return true;
}

// Second half of a launch, called once velocity or curve is set. The shot enters the room's list
// before the event is raised, so a handler already finds it there.
void ProjectileInstance::Release() {
    // The sphere joins the world last, already placed, turned and sized: nothing it is given
    // before has to be filed in the world again.
    if (engine::SphereCollider* sphere = SphereCollider()) sphere->SetEnabled(true);
    if (Room* room = RunLookup::ActiveRoom()) room->ActiveProjectiles().push_back(this);
    if (IEventBus* bus = Binder::EventBus()) bus->ProjectileSpawned(this);
}

void ProjectileInstance::spawn(ICharacterInstance* owner, engine::Vector3 spawnPoint, engine::Vector3 direction,
                               ProjectileProperties properties) {
    if (!Initialize(owner, spawnPoint, std::move(properties))) return;
    // The argument was moved into m_properties by Initialize, so the speed must be read from the
    // member.
    const engine::Vector3 velocity = direction * m_properties.Speed();
    if (engine::Rigidbody* body = Rigidbody()) body->SetVelocity(velocity);
    // A zero velocity gives no direction to look along; such a shot keeps the rotation it had.
    if (velocity != engine::Vector3::Zero()) transform()->SetRotation(engine::Quaternion::LookRotation(velocity));
    Release();
}

void ProjectileInstance::spawnUsingCurve(ICharacterInstance* owner, engine::Vector3 spawnPoint,
                                         engine::Vector3 targetPoint, float curveHeight,
                                         ProjectileProperties properties) {
    // Without height the target only gives the direction: the shot flies straight at its speed and
    // does not stop at the target.
    if (curveHeight == 0) {
        spawn(owner, spawnPoint, (targetPoint - spawnPoint).Normalized(), std::move(properties));
        return;
    }
    if (!Initialize(owner, spawnPoint, std::move(properties))) return;
    // The curve places the body itself with MovePosition, so its velocity must not carry it.
    // cleanUpForReuse undoes this for the next shot.
    if (engine::Rigidbody* body = Rigidbody()) body->SetIsKinematic(true);
    m_curveControlPoint = engine::Vector3::Lerp(spawnPoint, targetPoint, 0.5f);
    // The control point pulls the path but is not on it. With both ends at height 0 and a
    // curveHeight of 4 it lies at 4, while the path at t = 0.5 reaches 0.5 * 4 = 2.
    m_curveControlPoint.y = std::max(spawnPoint.y, targetPoint.y) + curveHeight;
    // Taken from the straight distance, not the length of the arc: 10 units at speed 5 take 2
    // seconds however high the curve is.
    m_curveTravelDuration = engine::Vector3::Distance(spawnPoint, targetPoint) / m_properties.Speed();
    m_spawnWorldPt = spawnPoint;
    m_targetWorldPt = targetPoint;
    m_usesCurve = true;
    Release();
}

engine::Vector3 ProjectileInstance::GetForward() const { return transform()->forward(); }

// Quadratic Bezier: the weights add up to 1, giving start at t = 0 and end at t = 1. t is not
// clamped, so beyond 1 the point runs on past the end along the same parabola.
engine::Vector3 ProjectileInstance::CurvePoint(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end,
                                               float t) {
    const float u = 1.0f - t;
    return start * (u * u) + control * (2.0f * u * t) + end * (t * t);
}

// One subscription is kept across launches and stays while the shot is pooled. A launch on the
// same bus returns early, which prevents a second subscription; a different bus replaces the old
// one.
void ProjectileInstance::WatchShooters() {
    IEventBus* bus = Binder::EventBus();
    if (!bus || bus == WatchedBus()) return;
    StopWatchingShooters();
    bus->SubscribeCharacterPreDestroyed(
        Events::CharacterPreDestroyed::Bind<&ProjectileInstance::OnCharacterPreDestroyed>(this));
    m_watchedBus = bus;
    // A bus that is not an engine object leaves this null. Its life cannot be followed then, and
    // WatchedBus returns the stored pointer as it is.
    m_watchedBusObject = dynamic_cast<const engine::Object*>(bus);
    m_watchedBusLife =
        m_watchedBusObject ? m_watchedBusObject->weak_from_this() : std::weak_ptr<const engine::Object>();
}

IEventBus* ProjectileInstance::WatchedBus() const {
    // A bus marked destroyed still raises until its memory goes, so the shot stays off it only
    // once the bus is gone for good.
    if (m_watchedBusObject && m_watchedBusLife.expired()) return nullptr;
    return m_watchedBus;
}

// Unsubscribes if the bus still exists and forgets it in either case. OnDestroy relies on this, as
// the bus would otherwise keep a binding to a shot that is gone.
void ProjectileInstance::StopWatchingShooters() {
    if (IEventBus* bus = WatchedBus())
        bus->UnsubscribeCharacterPreDestroyed(
            Events::CharacterPreDestroyed::Bind<&ProjectileInstance::OnCharacterPreDestroyed>(this));
    m_watchedBus = nullptr;
    m_watchedBusObject = nullptr;
    m_watchedBusLife.reset();
}

void ProjectileInstance::OnDestroy() { StopWatchingShooters(); }

void ProjectileInstance::OnCharacterPreDestroyed(ICharacterInstance* character) {
    // Parked shots stay subscribed and hear this too; m_launched keeps them out.
    if (m_launched && character && OwningCharacter() == character) destroy();
}

void ProjectileInstance::FixedUpdate() {
    if (!m_launched) return;
    const float timeScale = engine::Time::timeScale();
    const float dt = engine::Time::fixedDeltaTime();
    // Scaled by the time scale like the gravity below, so slowed time lengthens a shot's life.
    m_lifetimeTimer -= dt * timeScale;
    if (m_lifetimeTimer <= 0) {
        destroy();
        // destroy has parked the shot and reset its state, so nothing further may run in this
        // step.
        return;
    }
    if (m_properties.RequireGroundTouch() &&
        !engine::Physics::Raycast(transform()->position(), engine::Vector3::Down(), engine::Physics::kInfinity,
                                  App::Layers::GroundLayerMask)) {
        destroy();
        return;
    }
    // Most shots fly straight on their body's own velocity: nothing more to do for them.
    if (!m_properties.UsesGravity() && !m_usesCurve) return;
    engine::SphereCollider* sphere = SphereCollider();
    if (!sphere || !sphere->enabled()) return;
    engine::Rigidbody* body = Rigidbody();
    if (!body) return;
    if (m_properties.UsesGravity())
        body->SetVelocity(body->velocity() +
                          engine::Physics::gravity() * (m_properties.GravityFactor() * dt * timeScale));
    if (m_usesCurve) {
        // A curve with no length (or a shot with no speed) has no travel time: the shot waits at
        // its end point instead of dividing by zero.
        const float t = m_curveTravelDuration > 0 && std::isfinite(m_curveTravelDuration)
                            ? (m_properties.MaxLifetime() - m_lifetimeTimer) / m_curveTravelDuration
                            : 0.0f;
        // t is the time flown over the travel time: with a lifetime of 3, 2 seconds left and a
        // travel time of 2, it is (3 - 2) / 2 = 0.5.
        body->MovePosition(CurvePoint(m_spawnWorldPt, m_curveControlPoint, m_targetWorldPt, t));
    }
}

void ProjectileInstance::OnTriggerEnter(engine::Collider& other) {
    if (!m_launched) return;
    const ICharacterInstance* owner = OwningCharacter();
    if (!owner) {
        // The shooter's memory is gone without word of its end (no event bus): the shot ends too.
        destroy();
        return;
    }
    // Ground is told by layer, opponents by tag, and other colliders are passed through. A
    // destructible object is therefore reached only if its collider has the opponent's tag, or
    // lies on the ground layer while the shot collides with ground.
    bool contact = false;
    if (m_properties.CollideWithGround() && other.layer() == App::Layers::GROUND) {
        contact = true;
    } else {
        const std::string_view opponent = owner->IsPlayerCharacter() ? App::Tags::TORVA_ENEMY : App::Tags::TORVA_PLAYER;
        contact = other.CompareTag(opponent);
    }
    if (contact) OnContact(other);
}

void ProjectileInstance::OnContact(engine::Collider& other) {
    // Read once, before the hit, since handlers may change the game state; the last line must
    // judge by the state at contact. Outside the action state there is neither hit nor collision
    // event, and the shot just ends.
    const bool action = InActionState();
    if (action) {
        // A character's body is never a destructible object: one look-up serves most contacts.
        if (auto* body = ComponentOf<PhysicsBody>(*other.gameObject())) {
            // A dead character takes no hit, but the contact still counts: the collision event
            // follows, and a shot that ends on contact ends here as well.
            if (ICharacterInstance* character = body->AttachedCharacter(); character && !character->IsDead())
                HitCharacter(*character);
        } else if (auto* destructible = ComponentOf<DestructiblePhysicsBody>(*other.gameObject());
                   destructible && destructible->Hit) {
            destructible->Hit(SkillType::NONE);
        }
        // The hit's handlers may already have taken the shot back.
        if (!m_launched) return;
        if (IEventBus* bus = Binder::EventBus()) bus->ProjectileCollided(this, &other);
        if (!m_launched) return;
    }
    if (m_properties.DestroyAfterContact() || !action) destroy();
}

void ProjectileInstance::HitCharacter(ICharacterInstance& character) {
    // Held for the hit: the damage rule's handlers may end the shooter.
    const std::shared_ptr<ICharacterInstance> owner = m_owningCharacter.lock();
    if (!owner) return;
    if (m_properties.Type() == ProjectileId::HydroPumpWater) {
        const engine::Rigidbody* body = Rigidbody();
        // Normalized, so the push depends on the direction of flight and the configured force, not
        // on the shot's speed. Without a body the push is zero.
        const engine::Vector3 push =
            (body ? body->velocity() : engine::Vector3::Zero()).Normalized() * HydroPumpKnockBackForce();
        if (ICommandProcessor* processor = Binder::CommandProcessor())
            processor->executeCharacterSpecific(&character, std::make_shared<CmdPushCharacter>(&character, push), 0);
    }
    CmdDealDamageToCharacter::ExecuteStatic(owner.get(), &character, m_properties.DamagePerHit, m_properties.DamageType,
                                            m_properties.Skill.get());
    if (character.IsDead()) ++m_killCounter;
}

// Does nothing for a shot already parked, so several causes may end the same shot. The event comes
// first, while shooter and properties are still set for its handlers; leaving the room's list and
// the reset follow.
void ProjectileInstance::destroy() {
    if (!m_launched) return;
    if (IEventBus* bus = Binder::EventBus()) bus->ProjectilePreDestroy(this);
    if (!m_launched) return; // a handler took it back already
    if (Room* room = RunLookup::ActiveRoom()) std::erase(room->ActiveProjectiles(), this);
    ReturnToPool();
}

void ProjectileInstance::ReturnToPool() {
    if (IObjectPool<ProjectileInstance>* pool = Binder::ProjectilePool()) pool->returnObject(this);
    // Outside its pool (none registered, or another run's): parked all the same.
    if (gameObject()->activeSelf() || m_launched) {
        gameObject()->SetActive(false);
        cleanUpForReuse();
    }
}

// Clears what the next launch does not set itself, such as the curve flag and the kinematic mode;
// left over, they would hold a straight shot to the old curve. Position, radius and lifetime are
// not reset, because Initialize sets them anew.
void ProjectileInstance::cleanUpForReuse() {
    m_owningCharacter.reset();
    m_launched = false;
    m_properties.Skill.reset();
    // Kept off until Release, so a parked or half-prepared shot touches nothing.
    if (engine::SphereCollider* sphere = SphereCollider()) sphere->SetEnabled(false);
    m_killCounter = 0;
    if (engine::Rigidbody* body = Rigidbody()) {
        body->SetIsKinematic(false);
        body->SetVelocity(engine::Vector3::Zero());
    }
    m_usesCurve = false;
    m_spawnWorldPt = m_curveControlPoint = m_targetWorldPt = engine::Vector3::Zero();
    m_curveTravelDuration = 0;
}

} // namespace GameLogic
