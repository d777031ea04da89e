#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "foundation/pools/IPoolable.h"
#include "gamedata/master/skills/Projectile.h"
#include "gamedata/master/skills/ProjectileId.h"
#include "gameplay/records/DamageType.h"

namespace engine {
class Collider;
class Rigidbody;
class SphereCollider;
class Transform;
} // namespace engine

namespace GameLogic {

class ICharacterInstance;
class IEventBus;
class ISkill;

// A pooled shot on its own scene object: a trigger sphere and a rigid body that flies it
// straight (bent by gravity when its row says so) or along a quadratic curve to a target point.
// It hits the shooter's opponents (or the ground, for some kinds) through the damage rule and
// goes back to its pool when it has touched, run out of time or lost the ground below it.
class ProjectileInstance final : public engine::Component, public engine::ITriggerHandler, public IPoolable {
public:
    // What a shot carries: its table row, copied, and the hit it deals.
    class ProjectileProperties {
    public:
        ProjectileProperties() = default;
        ProjectileProperties(ProjectileDefs::Data projectile, double damagePerHit, GameLogic::DamageType damageType,
                             std::shared_ptr<const ISkill> skill)
            : Projectile(std::move(projectile)),
              DamageType(damageType),
              Skill(std::move(skill)),
              DamagePerHit(damagePerHit) {}
        ProjectileProperties(const ProjectileProperties& other) = default;
        ProjectileProperties& operator=(const ProjectileProperties& other) = default;
        ProjectileProperties(ProjectileProperties&& other) noexcept = default;
        ProjectileProperties& operator=(ProjectileProperties&& other) noexcept = default;

        ProjectileDefs::Data Projectile;
        GameLogic::DamageType DamageType = GameLogic::DamageType::UNSPECIFIED;
        // Held for the flight, so that a skill reassigned while its shot flies still makes the
        // shot's hit; null for a basic attack.
        std::shared_ptr<const ISkill> Skill;
        double DamagePerHit = 0;

        ProjectileId Type() const { return Projectile.ProjectileId; }
        float Radius() const { return Projectile.Radius; }
        float Speed() const { return Projectile.Speed; }
        float MaxLifetime() const { return Projectile.MaxLifetime; }
        bool DestroyAfterContact() const { return Projectile.DestroyAfterContact; }
        bool RequireGroundTouch() const { return Projectile.RequireGroundTouch; }
        bool UsesGravity() const { return Projectile.UsesGravity; }
        float GravityFactor() const { return Projectile.GravityFactor; }
        bool CollideWithGround() const { return Projectile.CollideWithGround; }
        float StartSizeMultiplier() const { return Projectile.StartSizeMultiplier; }
        // The effect names, which the views parse into their effect type.
        const std::string& ProjectileParticleEffectType() const { return Projectile.ProjectileParticleEffect; }
        const std::string& OnCollidedParticleEffectType() const { return Projectile.OnCollidedParticleEffect; }
        const std::string& OnSpawnedParticleEffectType() const { return Projectile.OnSpawnedParticleEffect; }
    };

    ProjectileInstance() = default;

    engine::Transform* Transform() const;
    engine::SphereCollider* SphereCollider() const;
    engine::Rigidbody* Rigidbody() const;

    // The shooter; null while pooled and once the shooter's object is gone.
    ICharacterInstance* OwningCharacter() const { return m_owningCharacter.lock().get(); }
    // In flight: launched and not yet removed.
    bool IsLaunched() const { return m_launched; }
    const ProjectileProperties& Properties() const { return m_properties; }
    // Characters killed by this shot's hits.
    int KillCounter() const { return m_killCounter; }
    bool UsesCurve() const { return m_usesCurve; }

    // Straight launch along the direction (callers pass a unit vector) at the row's speed. The
    // owner must be a pooled character of the simulation; any other owner launches nothing and
    // the shot goes back to its pool.
    void spawn(ICharacterInstance* owner, engine::Vector3 spawnPoint, engine::Vector3 direction,
               ProjectileProperties properties);
    // Curved launch towards the target point, peaking the height above the higher end; straight
    // when the height is 0.
    void spawnUsingCurve(ICharacterInstance* owner, engine::Vector3 spawnPoint, engine::Vector3 targetPoint,
                         float curveHeight, ProjectileProperties properties);
    engine::Vector3 GetForward() const;

    // Takes the shot out of the room and back to its pool; nothing for a pooled shot.
    void destroy();
    void cleanUpForReuse() override;

    // The point of the curved flight at t (not clamped).
    static engine::Vector3 CurvePoint(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end, float t);

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool Initialize(ICharacterInstance* owner, engine::Vector3 spawnPoint, ProjectileProperties&& properties);
    // Puts the set-up shot into the world and the room, and announces it.
    void Release();
    // A shot ends with its shooter: a pooled character is used again for someone else, and
    // the shot must not hit in a stranger's name. A shot stays subscribed while pooled (the
    // event is rare, launches are not), to one bus at a time: launched under a new bus, it
    // leaves the old one first.
    void WatchShooters();
    // The bus the shot subscribed to, while that bus's memory lives.
    IEventBus* WatchedBus() const;
    void StopWatchingShooters();
    void OnCharacterPreDestroyed(ICharacterInstance* character);
    void OnContact(engine::Collider& other);
    // Back to the run's pool, or parked inactive without one.
    void ReturnToPool();
    void HitCharacter(ICharacterInstance& character);

    // Held strongly, and read as gone once destroyed: every physics step reads them, and a
    // weak handle would pay two atomic counts each time.
    std::shared_ptr<engine::SphereCollider> m_sphereCollider;
    std::shared_ptr<engine::Rigidbody> m_rigidbody;
    std::weak_ptr<ICharacterInstance> m_owningCharacter;
    // Set from launch to removal: the per-step work asks this, not the owner's handle.
    bool m_launched = false;
    // The bus whose shooter events this shot hears. A bus that is a scene object is watched
    // through its life (which also tells a new bus at the same address from it); its destroyed
    // flag is read only while that life holds. A bus of another kind is known by address only.
    IEventBus* m_watchedBus = nullptr;
    std::weak_ptr<const engine::Object> m_watchedBusLife;
    const engine::Object* m_watchedBusObject = nullptr;
    ProjectileProperties m_properties;
    int m_killCounter = 0;
    float m_lifetimeTimer = 0;
    bool m_usesCurve = false;
    engine::Vector3 m_spawnWorldPt;
    engine::Vector3 m_curveControlPoint;
    engine::Vector3 m_targetWorldPt;
    float m_curveTravelDuration = 0;
};

} // namespace GameLogic
