/*
 * Links three pieces of state: the floor pool, the list of playing effects and the list of
 * followers. Each started effect enters the playing list, and one that follows a transform enters
 * both, so the followers are always a subset of the playing ones. Leaving the playing list also
 * ends the following, while ending the following leaves the effect playing until it has faded.
 */
#pragma once
#include <any>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/config/LayerEnums.h"
#include "dungeon_view/Binder.h"
#include "dungeon_view/effects/ParticleEffectType.h"
#include "dungeon_view/effects/PoolableParticleEffectSystem.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "foundation/pools/TypedObjectPool.h"
#include "gameplay/events/Events.h"

namespace PlayerView {

// Plays the dungeon's particle effects from pooled instances, on logic events and on request:
// still or following a transform, optionally stopped after a time; an effect goes back to its
// pool once nothing of it is alive. A few types are pooled for the run, the rest per floor.
class ParticleEffectSystem final : public engine::Component {
public:
    engine::Transform* Tm() const { return transform(); }

    // Returns null for NONE, when no pool or instance is available, or when the instance is
    // destroyed. The pointer is not owned by the caller: once the effect has finished, the
    // instance goes back to its pool and may be started again for something else.
    // unscaledSimulation affects only the countdown of manualDuration.
    PoolableParticleEffectSystem* playParticleStatic(engine::Vector3 worldPos, engine::Vector3 direction,
                                                     ParticleEffectType type, float manualDuration = -1,
                                                     bool unscaledSimulation = false, float startSizeMultiplier = 1,
                                                     const void* colorParameters = nullptr, std::any source = {});
    // Also returns null without a transform to follow. The same ownership rule applies as for a
    // still effect.
    PoolableParticleEffectSystem* playParticleEffectFollow(engine::Transform* followTm, ParticleEffectType type,
                                                           float manualDuration = -1, float startSizeMultiplier = 1,
                                                           const void* colorParameters = nullptr, std::any source = {});
    // Accepts null. The effect fades out instead of vanishing, so it is still among the playing
    // effects right after the call.
    void stopFollowParticle(PoolableParticleEffectSystem* instance);

    // The effects playing, in start order, and those following (read by the renderer and tests).
    const std::vector<std::shared_ptr<PoolableParticleEffectSystem>>& PlayingEffects() const {
        return m_allParticleSystems;
    }
    const std::vector<std::shared_ptr<PoolableParticleEffectSystem>>& FollowingEffects() const {
        return m_followParticleSystems;
    }
    // Decides the pool both when an instance is taken and when it is returned, so the answer for a
    // type must not change while one is playing.
    bool IsPersistent(ParticleEffectType type) const;
    // The per-floor pool, null outside a floor.
    const std::shared_ptr<ParticleEffectPool>& DynamicPool() const { return m_dynamicParticleParticlePool; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    // Null when the type's pool does not exist; callers check this as well as whether the instance
    // is destroyed.
    std::shared_ptr<PoolableParticleEffectSystem> getInstance(ParticleEffectType type);
    void startInstance(PoolableParticleEffectSystem& instance, float manualDuration, bool unscaledSimulation,
                       float startSizeMultiplier, const void* colorParameters, std::any source);
    void returnInstance(PoolableParticleEffectSystem* instance);
    void stopFollowing(engine::Transform* tm);
    void destroyFloorPool();

    void OnCharacterKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance* killer);
    void OnCharacterMeleeAttackContact(GameLogic::ICharacterInstance* character, engine::Vector3 contactPoint);
    void OnCharacterSkillActivated(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                   float buildupTime, GameLogic::SkillExecutionStats* stats);
    void OnCharacterSkillBuildupCompleted(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                          GameLogic::SkillExecutionStats* stats);
    void OnCharacterSkillExecutionMidpoint(GameLogic::ICharacterInstance* character, GameLogic::SkillType skill,
                                           GameLogic::SkillExecutionStats* stats);
    void OnProjectileSpawned(GameLogic::ProjectileInstance* projectile);
    void OnProjectileCollided(GameLogic::ProjectileInstance* projectile, engine::Collider* collider);
    void OnDungeonBoostActivated(GameLogic::IDungeonBoost* boost, GameLogic::SkillType fromSkill);
    void OnGameplayStarted(GameLogic::IActiveDungeon* run);
    void OnGameplayEnded(GameLogic::IActiveDungeon* run);

    std::shared_ptr<ParticleEffectPool> m_dynamicParticleParticlePool;
    // Shares ownership of the instances while they play. Entries are appended and erased in place,
    // which keeps the start order.
    std::vector<std::shared_ptr<PoolableParticleEffectSystem>> m_allParticleSystems;
    std::vector<std::shared_ptr<PoolableParticleEffectSystem>> m_followParticleSystems;
    // Filled in Awake and only read afterwards.
    std::unordered_map<ParticleEffectType, bool, App::EnumValueHash> m_persistentParticleQuickLookup;
    // Types whose missing particle system has been logged; kept for the component's whole life,
    // across floors.
    std::vector<ParticleEffectType> m_reportedWithoutSystem;
};

} // namespace PlayerView
