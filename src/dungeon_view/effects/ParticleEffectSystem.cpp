/*
 * Turns dungeon events into pooled particle effects and sounds. A play call takes an instance from
 * the pool its type belongs to, starts it and lists it as playing; following effects are listed a
 * second time. Each late step moves the followers, counts down timed stops, and gives finished
 * instances back to their pools. Floor start and end replace or drop the floor pool, except in a
 * seamless transition, where pool and running effects carry over.
 */
#include "dungeon_view/effects/ParticleEffectSystem.h"

#include <algorithm>
#include <string>

#include "app/config/ConfigObjectPools.h"
#include "app/context/Binder.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/ViewSounds.h"
#include "dungeon_view/effects/ParticleEffect.h"
#include "dungeon_view/effects/ParticleSystemColor.h"
#include "dungeon_view/effects/PoolableParticleEffectSystemProvider.h"
#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/reactive/Timers.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/records/SkillExecutionStats.h"
#include "simulation/projectiles/ProjectileInstance.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_Whirlwind.h"

namespace PlayerView {

namespace {

// Falls back to the world origin when the character is not a simulation CharacterInstance.
engine::Vector3 GroundPos(GameLogic::ICharacterInstance* character) {
    GameLogic::CharacterInstance* c = ViewLookup::AsCharacter(character);
    return c ? c->GetGroundLevelWorldPos() : engine::Vector3::Zero();
}

std::shared_ptr<const GameLogic::ConfigSkillBase> SkillConfig(GameLogic::SkillType type) {
    return GameLogic::ConfigSkill::GetData(type);
}

// Matches by address and does nothing when the instance is not listed, so callers need not check
// first. It can release the list's share of ownership, so the instance should not be used
// afterwards unless something else holds it.
template <class List> void Erase(List& list, const PoolableParticleEffectSystem* instance) {
    std::erase_if(list, [instance](const auto& p) { return p.get() == instance; });
}

} // namespace

// Builds the lookup once for each named type. The cast relies on the enum values running from 0 in
// step with the name table.
void ParticleEffectSystem::Awake() {
    for (int i = 0; i < static_cast<int>(PARTICLE_EFFECT_TYPE_NAMES.size()); ++i) {
        const auto type = static_cast<ParticleEffectType>(i);
        m_persistentParticleQuickLookup[type] = App::ConfigObjectPools::PERSISTENT_PARTICLE_EFFECTS.count(type) > 0;
    }
}

// A type without an entry counts as a floor type, and so does every type before Awake has run.
bool ParticleEffectSystem::IsPersistent(ParticleEffectType type) const {
    auto it = m_persistentParticleQuickLookup.find(type);
    return it != m_persistentParticleQuickLookup.end() && it->second;
}

// Floor types have a pool only between floor start and floor end. Outside that span the request is
// logged and yields null, which both play methods pass on to their callers.
std::shared_ptr<PoolableParticleEffectSystem> ParticleEffectSystem::getInstance(ParticleEffectType type) {
    const std::shared_ptr<ParticleEffectPool>& pool =
        IsPersistent(type) ? Binder::PersistentParticleEffectPool() : m_dynamicParticleParticlePool;
    if (!pool) {
        engine::Log::Warning("No effect pool for " + std::string(NameOf(type)));
        return nullptr;
    }
    return pool->getObject(type);
}

// Common start for still and following effects. The instance must already be owned by a
// shared_ptr, because shared_from_this at the end gives the playing list its share.
void ParticleEffectSystem::startInstance(PoolableParticleEffectSystem& instance, float manualDuration,
                                         bool unscaledSimulation, float startSizeMultiplier,
                                         const void* colorParameters, std::any source) {
    instance.gameObject()->SetActive(true);
    if (auto* sounds = instance.gameObject()->GetComponent<ParticleEffect>()) {
        for (const ParticleEffectProperties& entry : sounds->list) {
            // Names that are empty or hold only spaces and tabs are skipped.
            if (entry.SeName.find_first_not_of(" \t") == std::string::npos) continue;
            const std::string name = entry.SeName;
            // The timer belongs to this system and captures a copy of the name, so a delayed sound
            // does not depend on the effect instance still being in use.
            Reactive::Timers::After(entry.Delay, this, [name] { ViewSounds::PlaySe(name); });
        }
    }
    if (startSizeMultiplier != 1) instance.ScaleStartSize(startSizeMultiplier);
    if (colorParameters)
        if (ParticleSystemColor* color = instance.GetParticleSystemColor()) color->setColor(colorParameters);
    instance.ManualSimulationWithUnscaledTime = unscaledSimulation;
    if (!instance.ParticleSystem()) {
        // A missing template gives an empty object: it joins the playing list and goes back to
        // its pool in the next late step, having nothing alive.
        const ParticleEffectType type = instance.ParticleEffectType();
        // Remembers the types already reported, so an effect that is played often logs its error
        // once, not on every start.
        if (std::find(m_reportedWithoutSystem.begin(), m_reportedWithoutSystem.end(), type) ==
            m_reportedWithoutSystem.end()) {
            m_reportedWithoutSystem.push_back(type);
            engine::Log::Error("Particle effect without a particle system: " + std::string(NameOf(type)));
        }
    }
    instance.Play();
    // Zero or less means no timed stop: LateUpdate skips such instances and the effect runs until
    // nothing of it is alive.
    instance.ManualDurationTimer = manualDuration;
    instance.Source = std::move(source);
    m_allParticleSystems.push_back(std::static_pointer_cast<PoolableParticleEffectSystem>(instance.shared_from_this()));
}

// NONE returns before a pool is touched, so event handlers can pass a parsed type without checking
// it.
PoolableParticleEffectSystem* ParticleEffectSystem::playParticleStatic(
    engine::Vector3 worldPos, engine::Vector3 direction, ParticleEffectType type, float manualDuration,
    bool unscaledSimulation, float startSizeMultiplier, const void* colorParameters, std::any source) {
    if (type == ParticleEffectType::NONE) return nullptr;
    std::shared_ptr<PoolableParticleEffectSystem> instance = getInstance(type);
    if (!instance || instance->IsDestroyed()) return nullptr;
    engine::Transform* tm = instance->Tm();
    tm->SetPosition(worldPos);
    // A returned instance carries its template's rotation: a zero direction keeps it.
    const engine::Vector3 forward = tm->forward() + direction;
    // The direction is added to the current forward, not put in its place: forward (0, 0, 1) with
    // direction (1, 0, 0) gives (1, 0, 1), a turn of 45 degrees. An exactly opposite direction
    // sums to zero and leaves the rotation as it was, since a zero vector has no heading.
    if (forward.SqrMagnitude() > 1e-12f) tm->SetRotation(engine::Quaternion::LookRotation(forward.Normalized()));
    startInstance(*instance, manualDuration, unscaledSimulation, startSizeMultiplier, colorParameters,
                  std::move(source));
    return instance.get();
}

// Position and rotation are both taken from the followed transform at the start, but later steps
// copy only the position, so the effect keeps its first heading when the target turns. Its timed
// stop counts game time.
PoolableParticleEffectSystem* ParticleEffectSystem::playParticleEffectFollow(
    engine::Transform* followTm, ParticleEffectType type, float manualDuration, float startSizeMultiplier,
    const void* colorParameters, std::any source) {
    if (type == ParticleEffectType::NONE || !followTm) return nullptr;
    std::shared_ptr<PoolableParticleEffectSystem> instance = getInstance(type);
    if (!instance || instance->IsDestroyed()) return nullptr;
    startInstance(*instance, manualDuration, false, startSizeMultiplier, colorParameters, std::move(source));
    engine::Transform* tm = instance->Tm();
    tm->SetPosition(followTm->position());
    instance->SetFollowTm(followTm);
    const engine::Vector3 f = followTm->forward();
    if (f.SqrMagnitude() > 0) tm->SetRotation(engine::Quaternion::LookRotation(f));
    m_followParticleSystems.push_back(instance);
    return instance.get();
}

// Ends the following but not the effect: the instance fades out where it is and stays in the
// playing list until LateUpdate finds nothing alive and gives it back. Erasing comes last because
// the pointer may come from the very list being changed.
void ParticleEffectSystem::stopFollowParticle(PoolableParticleEffectSystem* instance) {
    if (!instance) return;
    instance->SetFollowTm(nullptr);
    if (!instance->IsDestroyed()) instance->stopAndFadeOutParticles();
    Erase(m_followParticleSystems, instance);
}

// Chooses the pool by the same test as getInstance, so a persistent instance goes back to the
// run's pool. A destroyed instance is not returned, nor is a floor effect when no floor pool
// exists.
void ParticleEffectSystem::returnInstance(PoolableParticleEffectSystem* instance) {
    const ParticleEffectType type = instance->ParticleEffectType();
    const std::shared_ptr<ParticleEffectPool>& pool =
        IsPersistent(type) ? Binder::PersistentParticleEffectPool() : m_dynamicParticleParticlePool;
    if (pool && !instance->IsDestroyed()) pool->returnObject(instance, type);
}

void ParticleEffectSystem::LateUpdate() {
    // Runs backwards because stopFollowParticle removes entries from this list; the bounds check
    // covers the list having shrunk by more than one.
    for (size_t i = m_followParticleSystems.size(); i-- > 0;) {
        if (i >= m_followParticleSystems.size()) continue;
        PoolableParticleEffectSystem* e = m_followParticleSystems[i].get();
        engine::Transform* follow = e->FollowTm();
        // A follower is let go when its target is gone or inactive in the hierarchy, so the trail
        // fades at the last position instead of sticking to a hidden object.
        if (e->IsDestroyed() || !follow || !follow->gameObject()->activeInHierarchy())
            stopFollowParticle(e);
        else
            e->Tm()->SetPosition(follow->position());
    }
    // Systems advance with the game clock in the engine; an effect asked to run on real time
    // keeps to it only by its timed stop, which counts real time below.
    const float dt = engine::Time::deltaTime();
    const float unscaledDt = engine::Time::unscaledDeltaTime();
    for (size_t i = m_allParticleSystems.size(); i-- > 0;) {
        PoolableParticleEffectSystem* e = m_allParticleSystems[i].get();
        if (e->IsDestroyed() || e->ManualDurationTimer <= 0) continue;
        // Stopping at exactly 0 makes the fade start once: a timer of 0.03 with steps of 0.02 goes
        // to 0.01, then to 0 and fades, and is skipped from then on.
        e->ManualDurationTimer =
            std::max(0.0f, e->ManualDurationTimer - (e->ManualSimulationWithUnscaledTime ? unscaledDt : dt));
        if (e->ManualDurationTimer <= 0) e->stopAndFadeOutParticles();
    }
    // Comes after the countdown, so an effect stopped in this step with nothing left alive is
    // returned in the same step.
    for (size_t i = m_allParticleSystems.size(); i-- > 0;) {
        // The copied shared_ptr keeps the instance alive after both lists have dropped it, until
        // returnInstance is done.
        std::shared_ptr<PoolableParticleEffectSystem> e = m_allParticleSystems[i];
        if (!e->IsDestroyed() && e->IsAlive()) continue;
        m_allParticleSystems.erase(m_allParticleSystems.begin() + static_cast<std::ptrdiff_t>(i));
        Erase(m_followParticleSystems, e.get());
        returnInstance(e.get());
    }
}

void ParticleEffectSystem::stopFollowing(engine::Transform* tm) {
    if (!tm) return;
    for (size_t i = m_followParticleSystems.size(); i-- > 0;)
        if (i < m_followParticleSystems.size() && m_followParticleSystems[i]->FollowTm() == tm)
            stopFollowParticle(m_followParticleSystems[i].get());
}

// Effects may follow either the simulation body or the view's transform, so both are released.
// Only characters other than the player's get the death effect.
void ParticleEffectSystem::OnCharacterKilled(GameLogic::ICharacterInstance* target, GameLogic::ICharacterInstance*) {
    if (!target) return;
    if (!target->IsPlayerCharacter())
        playParticleStatic(GroundPos(target), target->GetForward(), ParticleEffectType::goblin_death);
    stopFollowing(ViewLookup::BodyTm(target));
    if (RoomView* room = RoomView::Current())
        if (CharacterView* view = room->getCharacterViewForCharacter(target)) stopFollowing(view->Transform());
}

void ParticleEffectSystem::OnCharacterMeleeAttackContact(GameLogic::ICharacterInstance* character,
                                                         engine::Vector3 contactPoint) {
    if (character && character->IsPlayerCharacter())
        playParticleStatic(contactPoint, engine::Vector3::Zero(), ParticleEffectType::player_attack_hit);
}

void ParticleEffectSystem::OnCharacterSkillActivated(GameLogic::ICharacterInstance* character,
                                                     GameLogic::SkillType skill, float buildupTime,
                                                     GameLogic::SkillExecutionStats*) {
    if (!character) return;
    auto config = SkillConfig(skill);
    if (!config) return;
    const auto& shared = config->SharedData;
    const engine::Vector3 pos = GroundPos(character);
    const engine::Vector3 forward = character->GetForward();
    playParticleStatic(pos, forward, ParseParticleEffectType(shared.GetOnSkillActivatedParticleEffectType()));
    // The buildup time is also the effect's timed stop. Without this check a time of 0 would start
    // an effect with no timed stop at all.
    if (buildupTime > 0)
        playParticleStatic(pos, forward, ParseParticleEffectType(shared.GetBuildupParticleEffectType()), buildupTime);
    if (skill == GameLogic::SkillType::Whirlwind) {
        auto whirlwind = GameLogic::ConfigSkill::GetData<GameLogic::ConfigSkill_Whirlwind>();
        // The whirl follows the body for the configured duration; if that config is absent, -1
        // leaves it without a timed stop.
        playParticleEffectFollow(ViewLookup::BodyTm(character), ParticleEffectType::skill_whirlwind,
                                 whirlwind ? whirlwind->Duration : -1);
    }
    ViewSounds::PlaySe(shared.OnSkillActivatedSe);
}

void ParticleEffectSystem::OnCharacterSkillBuildupCompleted(GameLogic::ICharacterInstance* character,
                                                            GameLogic::SkillType skill,
                                                            GameLogic::SkillExecutionStats*) {
    if (!character) return;
    auto config = SkillConfig(skill);
    if (!config) return;
    playParticleStatic(GroundPos(character), character->GetForward(),
                       ParseParticleEffectType(config->SharedData.GetOnBuildupCompletedParticleEffectType()));
    ViewSounds::PlaySe(config->SharedData.OnBuildupCompletedSe);
}

// Two skills have a midpoint effect here; the others pass through without one.
void ParticleEffectSystem::OnCharacterSkillExecutionMidpoint(GameLogic::ICharacterInstance* character,
                                                             GameLogic::SkillType skill,
                                                             GameLogic::SkillExecutionStats*) {
    if (!character) return;
    if (skill == GameLogic::SkillType::Omnislash) {
        auto config = SkillConfig(skill);
        if (config)
            playParticleStatic(GroundPos(character), character->GetForward(),
                               ParseParticleEffectType(config->SharedData.GetOnMidpointParticleEffectType()));
    } else if (skill == GameLogic::SkillType::Whetstone) {
        engine::Transform* body = ViewLookup::BodyTm(character);
        if (!body) return;
        // Places the star half a unit up, 1.3 ahead and 1 to the right. For a body at the origin
        // with forward +z and right +x that is (1, 0.5, 1.3).
        const engine::Vector3 pos =
            GroundPos(character) + engine::Vector3{0, 0.5f, 0} + body->forward() * 1.3f + body->right() * 1.0f;
        playParticleStatic(pos, character->GetForward(), ParticleEffectType::skill_whetstone_star);
    }
}

void ParticleEffectSystem::OnProjectileSpawned(GameLogic::ProjectileInstance* projectile) {
    if (!projectile || !projectile->Transform()) return;
    const auto& props = projectile->Properties();
    // A multiplier of zero or less counts as unset and becomes 1, so particles are never scaled
    // away or to a negative size.
    const float size = props.StartSizeMultiplier() > 0 ? props.StartSizeMultiplier() : 1.0f;
    engine::Transform* tm = projectile->Transform();
    // The spawn effect stays at the muzzle point at its normal size; only the effect that travels
    // with the projectile takes the multiplier.
    playParticleStatic(tm->position(), projectile->GetForward(),
                       ParseParticleEffectType(props.OnSpawnedParticleEffectType()), -1, false, 1);
    playParticleEffectFollow(tm, ParseParticleEffectType(props.ProjectileParticleEffectType()), -1, size);
}

void ParticleEffectSystem::OnProjectileCollided(GameLogic::ProjectileInstance* projectile, engine::Collider*) {
    if (!projectile || !projectile->Transform()) return;
    const auto& props = projectile->Properties();
    const float size = props.StartSizeMultiplier() > 0 ? props.StartSizeMultiplier() : 1.0f;
    playParticleStatic(projectile->Transform()->position(), projectile->GetForward(),
                       ParseParticleEffectType(props.OnCollidedParticleEffectType()), -1, false, size);
}

void ParticleEffectSystem::OnDungeonBoostActivated(GameLogic::IDungeonBoost*, GameLogic::SkillType) {
    engine::Log::Warning("<color=red>ダンジョンブーストを壊した</color>");
}

void ParticleEffectSystem::OnGameplayStarted(GameLogic::IActiveDungeon* run) {
    GameLogic::ActiveDungeon* active = ViewLookup::AsRun(run);
    // A seamless transition keeps the current pool, so effects still playing are not cut off
    // between floors. A run that is not an ActiveDungeon gets a new pool.
    if (active && active->SeamlessTransition()) return;
    destroyFloorPool();
    m_dynamicParticleParticlePool = std::make_shared<ParticleEffectPool>(
        std::make_shared<PoolableParticleEffectSystemProvider>(App::Binder::DynamicObjectRootTm()), 8,
        ParticleEffectPool::CapacityTable{}, ObjectPoolExpansionMethod::DOUBLE, true);
}

void ParticleEffectSystem::OnGameplayEnded(GameLogic::IActiveDungeon* run) {
    GameLogic::ActiveDungeon* active = ViewLookup::AsRun(run);
    if (active && active->SeamlessTransition()) return;
    destroyFloorPool();
}

// Takes the floor's playing effects out of both lists and returns them before destroying their
// pool. If they stayed listed, LateUpdate would later hand them to the next floor's pool.
// Persistent effects go on playing. Without a pool it does nothing, so floor end followed by floor
// start is fine.
void ParticleEffectSystem::destroyFloorPool() {
    if (!m_dynamicParticleParticlePool) return;
    for (size_t i = m_allParticleSystems.size(); i-- > 0;) {
        std::shared_ptr<PoolableParticleEffectSystem> e = m_allParticleSystems[i];
        if (IsPersistent(e->ParticleEffectType())) continue;
        m_allParticleSystems.erase(m_allParticleSystems.begin() + static_cast<std::ptrdiff_t>(i));
        Erase(m_followParticleSystems, e.get());
        if (!e->IsDestroyed()) m_dynamicParticleParticlePool->returnObject(e.get(), e->ParticleEffectType());
    }
    m_dynamicParticleParticlePool->destroy();
    m_dynamicParticleParticlePool.reset();
}

// One list feeds both subscribing and unsubscribing, so the two cannot drift apart. A name X needs
// an OnX handler here, an Events::X type, and SubscribeX and UnsubscribeX on the bus.
#define PV_EFFECT_EVENTS(X) \
    X(CharacterKilled) \
    X(CharacterMeleeAttackContact) X(CharacterSkillActivated) X(CharacterSkillBuildupCompleted) \
        X(CharacterSkillExecutionMidpoint) X(ProjectileSpawned) X(ProjectileCollided) X(DungeonBoostActivated) \
            X(GameplayStarted) X(GameplayEnded)

void ParticleEffectSystem::OnEnable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
// For CharacterKilled this expands to a SubscribeCharacterKilled call bound to OnCharacterKilled
// on this object.
#define PV_SUB(Name) bus->Subscribe##Name(GameLogic::Events::Name::Bind<&ParticleEffectSystem::On##Name>(this));
    PV_EFFECT_EVENTS(PV_SUB)
#undef PV_SUB
}

void ParticleEffectSystem::OnDisable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
#define PV_UNSUB(Name) bus->Unsubscribe##Name(GameLogic::Events::Name::Bind<&ParticleEffectSystem::On##Name>(this));
    PV_EFFECT_EVENTS(PV_UNSUB)
#undef PV_UNSUB
}

// Drops the system's references first, then the pool; unlike destroyFloorPool, it does not return
// playing effects one by one.
void ParticleEffectSystem::OnDestroy() {
    m_allParticleSystems.clear();
    m_followParticleSystems.clear();
    if (m_dynamicParticleParticlePool) m_dynamicParticleParticlePool->destroy();
    m_dynamicParticleParticlePool.reset();
}

} // namespace PlayerView
