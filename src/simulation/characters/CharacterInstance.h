#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "foundation/pools/IPoolable.h"
#include "foundation/state_and_time/ManualTimer.h"
#include "gamedata/effect/IEffectCharacter.h"
#include "gamedata/master/skills/SkillType.h"
#include "gamedata/run/Character.h"
#include "gameplay/records/BuffType.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/records/StatusAilmentType.h"
#include "simulation/movement/PhysicsBody.h"

namespace GameLogic {

class IUserEquipment;
class Player;
class SkillInstance;
enum class EquipmentSlot : int32_t;

// A fighter of the run, hero or monster: a pooled object with its body, its prototype, its side
// and role flags, hit points, target, the velocity and facing that steer its body, the handles of
// its running attack, teleport and skills, and its ailment. Its stats combine the prototype's
// stat provider with the running buffs, its own passive effects and its ailment.
class CharacterInstance final : public ICharacterInstance,
                                public IPoolable,
                                public std::enable_shared_from_this<CharacterInstance> {
public:
    CharacterInstance();
    ~CharacterInstance() override;

    // Identity and links.
    const std::string& Id() const override { return m_id; }
    void SetId(std::string id) override { m_id = std::move(id); }
    // The stat provider's display name; empty without a prototype.
    std::string Name() const;
    // The prototype's radius; 0 without one.
    float Radius() const { return m_character ? m_character->Radius : 0.0f; }
    // Read several times per think and per room query.
    GameLogic::PhysicsBody* PhysicsBody() const { return m_physicsBody.Get(); }
    // The interface's body position, without its virtual look-up of the body.
    engine::Vector3 BodyPosition() const {
        const GameLogic::PhysicsBody* body = PhysicsBody();
        return body ? body->transform()->position() : engine::Vector3{};
    }
    void SetPhysicsBody(GameLogic::PhysicsBody* body);
    engine::Component* GetPhysicsBody() const override;
    const std::string& ResourceKey() const override { return m_resourceKey; }
    void SetResourceKey(std::string key) override { m_resourceKey = std::move(key); }
    GameLogic::Character* Character() const { return m_character.get(); }
    void SetCharacter(std::shared_ptr<GameLogic::Character> prototype) { m_character = std::move(prototype); }
    // Main-thread only: an unexpired handle means the player is still owned, so no reference is
    // taken (the hit rule asks on every hit).
    GameLogic::Player* OwningPlayer() const { return m_owningPlayer.expired() ? nullptr : m_owningPlayerObject; }
    void SetOwningPlayer(const std::shared_ptr<GameLogic::Player>& player) {
        m_owningPlayer = player;
        m_owningPlayerObject = player.get();
    }
    IPlayer* GetOwningPlayer() const override;
    void SetOwningPlayer(const std::shared_ptr<IPlayer>& player) override;
    const std::vector<std::shared_ptr<SkillInstance>>& skillInstances() const { return m_skillInstances; }

    // Side and role.
    bool IsPlayerCharacter() const override { return m_isPlayerCharacter; }
    void SetIsPlayerCharacter(bool value) override {
        m_isPlayerCharacter = value;
        ++s_playerFlagChanges;
    }
    // Goes up whenever any character's player flag may have changed, an instance's making and
    // unmaking included: a list of the player characters built since it last went up still holds.
    static uint64_t PlayerFlagChanges() { return s_playerFlagChanges; }
    bool IsPersistent() const override { return m_isPersistent; }
    void SetIsPersistent(bool value) override { m_isPersistent = value; }
    bool IsEliteBoss() const override { return m_isEliteBoss; }
    void SetIsEliteBoss(bool value) override { m_isEliteBoss = value; }
    bool IsBoss() const override { return m_isBoss; }
    void SetIsBoss(bool value) override { m_isBoss = value; }
    bool IsRareEnemy() const override { return m_isRareEnemy; }
    void SetIsRareEnemy(bool value) override { m_isRareEnemy = value; }
    // A player character that is its owning player's active character.
    bool IsPrimaryPlayerCharacter() const override;

    // Hit points, target and steering.
    double CurrentHp() const override { return m_currentHp; }
    void SetCurrentHp(double hp) override { m_currentHp = hp; }
    // Asked several times per think: an unexpired handle means the target is still owned, so no
    // reference is taken.
    CharacterInstance* TargetCharacter() const override {
        return m_targetCharacter.expired() ? nullptr : m_targetCharacterObject;
    }
    void SetTargetCharacter(ICharacterInstance* target) override;
    ManualTimer& RunAccelerationTimer() { return m_runAccelerationTimer; }
    const ManualTimer& RunAccelerationTimer() const { return m_runAccelerationTimer; }
    engine::Vector3 Velocity() const override { return m_velocity; }
    void SetVelocity(engine::Vector3 velocity) override { m_velocity = velocity; }
    engine::Vector3 Facing() const override { return m_facing; }
    void SetFacing(engine::Vector3 facing) override { m_facing = facing; }
    engine::Vector3 ManualTargetPos() const override { return m_manualTargetPos; }
    void SetManualTargetPos(engine::Vector3 point) override { m_manualTargetPos = point; }
    bool ExternallyControlled() const override { return m_externallyControlled; }
    void SetExternallyControlled(bool value) override { m_externallyControlled = value; }

    // Combat counters and routines.
    int AttackSourceCounter() const override { return m_attackSourceCounter; }
    void SetAttackSourceCounter(int count) override { m_attackSourceCounter = count; }
    int AttackTargetCounter() const override { return m_attackTargetCounter; }
    void SetAttackTargetCounter(int count) override { m_attackTargetCounter = count; }
    engine::RoutineHandle& AttackRoutine() override { return m_attackRoutine; }
    engine::RoutineHandle& TeleportRoutine() override { return m_teleportRoutine; }
    std::map<SkillType, engine::RoutineHandle>& SkillRoutines() override { return m_skillRoutines; }
    bool SpinningAround() const { return m_spinningAround; }
    void SetSpinningAround(bool value) { m_spinningAround = value; }
    float AttackCooldownTimer() const { return m_attackCooldownTimer; }
    void SetAttackCooldownTimer(float seconds) { m_attackCooldownTimer = seconds; }
    // Device-clock ticks of the end of the character's last skill; 0 before any.
    int64_t LastExecuteSkillDateTime() const { return m_lastExecuteSkillDateTime; }
    void SetLastExecuteSkillDateTime(int64_t ticks) override { m_lastExecuteSkillDateTime = ticks; }

    // Death and ailment.
    bool IsDead() const override { return m_isDead; }
    void SetIsDead(bool dead) override { m_isDead = dead; }
    engine::Vector3 PositionAtTimeOfDeath() const override { return m_positionAtTimeOfDeath; }
    void SetPositionAtTimeOfDeath(engine::Vector3 point) override { m_positionAtTimeOfDeath = point; }
    GameLogic::StatusAilmentType StatusAilmentType() const override { return m_statusAilmentType; }
    void SetStatusAilmentType(GameLogic::StatusAilmentType type) override { m_statusAilmentType = type; }
    bool HaveStatusAilment(GameLogic::StatusAilmentType type) const { return m_statusAilmentType == type; }
    bool HaveStatusAilment() const { return m_statusAilmentType != GameLogic::StatusAilmentType::UNSPECIFIED; }

    // Stats (buff rates are factors, 1 without a buff or a buff system).
    double CurrentHpMax() const override;
    float CurrentHpNormalized() const;
    double GetAttack() const override;
    float GetAttacksPerSecond() const override;
    float GetAttackDuration() const;
    float GetMoveSpeed() const;
    float GetAttackRange() const override;
    double GetCleaveDamagePercent() const override;
    // The animation speed factor: SLOW_DOWN_RATE while slowed, else 1.
    float GetStatusAilmentRate() const;
    // The cooldown of the character's instance of the skill (HERO_SKILL_COOLDOWN_MAX without
    // one); for the primary hero shortened during super frenzy and at least
    // HERO_SKILL_COOLDOWN_MIN.
    float GetSkillCooldown(SkillType type) const;

    // State.
    // Clears the target, external control and steering, restarts the run acceleration, clears
    // IsDead and switches the collision capsule on.
    void resetDynamicRuntimeData() override;
    bool IsAttacking() const { return m_attackRoutine.HasValue(); }
    bool IsTeleporting() const { return m_teleportRoutine.HasValue(); }
    bool IsExecutingSkill() const { return !m_skillRoutines.empty(); }
    bool IsExecutingSkill(SkillType type) const override { return m_skillRoutines.contains(type); }
    bool IsExecutingSkillWithExternalControl() const;
    bool IsExecutingSkillWithInvulnerability() const;
    // The primary hero during super frenzy; anyone else while running a skill that grants it.
    bool IsInvulnerable() const override;
    void ResetAttackTimer() override;
    void CompleteAttackTimer() { m_attackCooldownTimer = 0; }
    bool IsAtTeleportDistance(engine::Vector3 point) const;
    bool CanTeleport(engine::Vector3 point) const;
    // The body's position raised by 0.25 (where effects are placed), and its forward axis.
    engine::Vector3 GetGroundLevelWorldPos() const;
    engine::Vector3 GetForward() const override;
    engine::Routine spinAroundRoutine(int totalSpinCount, float totalDuration, Easing::Function easing) override;

    // Skills and equipment.
    void SetSkillInstance(std::shared_ptr<SkillInstance> instance) override;
    SkillInstance* GetSkillInstance(SkillType type) const;
    std::shared_ptr<SkillInstance> FindSkillInstance(SkillType type) const override;
    std::shared_ptr<SkillInstance> CreateSkillInstance(int32_t activeSkillId) const override;
    void ResetSkillInstanceAll() override { m_skillInstances.clear(); }
    int GetSkillLevel(SkillType type) const override;
    // Sets the piece on the stat provider and lowers the hit points to a lower new maximum.
    void SetEquipment(EquipmentSlot slot, std::shared_ptr<IUserEquipment> equipment) override;
    std::shared_ptr<IUserEquipment> GetEquipment(EquipmentSlot slot) const override;
    EquipmentSlot WhereEquippingFinger(const IUserEquipment& equipment) const;
    // Raises the prototype's level, then heals to the new maximum (silently).
    void LevelUp(int levelsToAdd) override;
    // IGNORE_CHARACTERS for player characters, CHARACTERS for the others.
    void AssignToDefaultLayer() override;

    // Links the prototype of ResourceKey from the run's character catalogue.
    void PostDeserializeInitialization() override;
    // Id, ResourceKey, the skill instances (a new list), IsBoss and IsRareEnemy, then the link.
    void CopyFrom(const ICharacterInstance& other) override;

    // Back to the pool: interrupted with its skills, "CLEANED_UP", everything of the run cleared
    // (the skill list, IsEliteBoss and the ailment stay).
    void cleanUpForReuse() override;

    // What the passive-effect search asks.
    IParameter* GetParameter() const override;
    float GetCurrentHpNormalized() const override { return CurrentHpNormalized(); }
    bool GetIsPlayerCharacter() const override { return m_isPlayerCharacter; }
    bool GetIsBoss() const override { return m_isBoss; }

private:
    float BuffRate(BuffType type) const;
    bool Slowed() const { return m_statusAilmentType == GameLogic::StatusAilmentType::Slow; }

    std::string m_id;
    // The body lives as long as the pooled object; the raw pointer is read only while the
    // handle says the body is there (the room's queries read it for every character).
    engine::Ref<GameLogic::PhysicsBody> m_physicsBody;
    std::string m_resourceKey;
    std::shared_ptr<GameLogic::Character> m_character;
    std::weak_ptr<GameLogic::Player> m_owningPlayer;
    // Read only while m_owningPlayer has not expired.
    GameLogic::Player* m_owningPlayerObject = nullptr;
    std::vector<std::shared_ptr<SkillInstance>> m_skillInstances;
    bool m_isPlayerCharacter = false;
    static inline uint64_t s_playerFlagChanges = 0;
    bool m_isPersistent = false;
    bool m_isEliteBoss = false;
    bool m_isBoss = false;
    bool m_isRareEnemy = false;
    double m_currentHp = 0;
    std::weak_ptr<CharacterInstance> m_targetCharacter;
    // Read only while m_targetCharacter has not expired.
    CharacterInstance* m_targetCharacterObject = nullptr;
    ManualTimer m_runAccelerationTimer;
    engine::Vector3 m_velocity;
    engine::Vector3 m_facing;
    engine::Vector3 m_manualTargetPos;
    bool m_externallyControlled = false;
    int m_attackSourceCounter = 0;
    int m_attackTargetCounter = 0;
    engine::RoutineHandle m_attackRoutine;
    engine::RoutineHandle m_teleportRoutine;
    std::map<SkillType, engine::RoutineHandle> m_skillRoutines;
    bool m_spinningAround = false;
    float m_attackCooldownTimer = 0;
    int64_t m_lastExecuteSkillDateTime = 0;
    bool m_isDead = false;
    engine::Vector3 m_positionAtTimeOfDeath;
    GameLogic::StatusAilmentType m_statusAilmentType = GameLogic::StatusAilmentType::UNSPECIFIED;
};

} // namespace GameLogic
