#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "foundation/tweens_and_curves/Easing.h"
#include "gamedata/effect/IEffectCharacter.h"
#include "gamedata/master/skills/SkillType.h"
#include "gameplay/records/StatusAilmentType.h"

namespace GameLogic {

class Character;
class SkillInstance;
class IPlayer;
class IUserEquipment;
enum class EquipmentSlot : int32_t;

// A live, pooled character (hero or monster) as the logic layer sees it; the passive-effect
// search reads it as an effect character.
class ICharacterInstance : public IEffectCharacter {
public:
    // The id of a pooled object that stands for no character.
    static constexpr std::string_view ID_CLEANED_UP = "CLEANED_UP";

    ~ICharacterInstance() override = default;

    // The character's physics body: the owner of its character-specific command routines,
    // which stop when the character's object is deactivated or destroyed.
    virtual engine::Component* GetPhysicsBody() const = 0;
    // The body's world position; the origin without a body.
    engine::Vector3 BodyPosition() const;

    // The prototype (stat provider and shared tuning); null on a pooled character not in use.
    virtual GameLogic::Character* Character() const = 0;

    virtual bool IsPlayerCharacter() const = 0;
    virtual bool IsBoss() const = 0;
    virtual bool IsEliteBoss() const = 0;
    virtual bool IsRareEnemy() const = 0;
    virtual bool IsDead() const = 0;
    // A player character that is its owning player's active character.
    virtual bool IsPrimaryPlayerCharacter() const = 0;
    // The primary hero during super frenzy; anyone else while running a skill that grants it.
    virtual bool IsInvulnerable() const = 0;

    // Stats with buffs, own passive effects and ailment applied.
    virtual double GetAttack() const = 0;
    virtual float GetAttackRange() const = 0;
    virtual float GetAttacksPerSecond() const = 0;
    virtual double GetCleaveDamagePercent() const = 0;
    // The cooldown until the next attack: one attack's duration.
    virtual void ResetAttackTimer() = 0;

    // Hits dealt under the one-in-four coin effect and taken under the one-in-three protection.
    virtual int AttackSourceCounter() const = 0;
    virtual void SetAttackSourceCounter(int count) = 0;
    virtual int AttackTargetCounter() const = 0;
    virtual void SetAttackTargetCounter(int count) = 0;

    virtual bool IsExecutingSkill(SkillType type) const = 0;

    // The running basic attack, teleport and skills (routines on the physics body), by handle;
    // empty while none runs.
    virtual engine::RoutineHandle& AttackRoutine() = 0;
    virtual engine::RoutineHandle& TeleportRoutine() = 0;
    virtual std::map<SkillType, engine::RoutineHandle>& SkillRoutines() = 0;

    // Movement and the AI leave the character alone while a push, teleport or skill moves it.
    virtual bool ExternallyControlled() const = 0;
    virtual void SetExternallyControlled(bool value) = 0;
    // Back on the body's default layer (player characters and the others have their own).
    virtual void AssignToDefaultLayer() = 0;

    // No target, no external control, standing still facing forward, alive, collider on.
    virtual void resetDynamicRuntimeData() = 0;

    // The assigned active skills, at most one instance per skill type.
    virtual std::shared_ptr<SkillInstance> FindSkillInstance(SkillType type) const = 0;
    // A new instance of the active skill, given to nobody yet.
    virtual std::shared_ptr<SkillInstance> CreateSkillInstance(int32_t activeSkillId) const = 0;
    // Gives the instance to the character in place of its instance of the same type.
    virtual void SetSkillInstance(std::shared_ptr<SkillInstance> instance) = 0;
    virtual void ResetSkillInstanceAll() = 0;
    // The level of its instance of the type; 1 without one.
    virtual int GetSkillLevel(SkillType type) const = 0;
    // Device-clock ticks of the end of its last skill.
    virtual void SetLastExecuteSkillDateTime(int64_t ticks) = 0;
    // Identity: "Player_" or "Enemy_" and a serial while in use, the key of its prototype in the
    // run's character catalogue.
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
    virtual const std::string& ResourceKey() const = 0;
    virtual void SetResourceKey(std::string key) = 0;
    // Links the prototype of ResourceKey from the run's character catalogue.
    virtual void PostDeserializeInitialization() = 0;
    // Id, ResourceKey, a new list of the other's skill instances, IsBoss and IsRareEnemy, then
    // the prototype link.
    virtual void CopyFrom(const ICharacterInstance& other) = 0;
    // The player whose side the character fights on; null for monsters.
    virtual IPlayer* GetOwningPlayer() const = 0;
    virtual void SetOwningPlayer(const std::shared_ptr<IPlayer>& player) = 0;

    // Side and role.
    virtual void SetIsPlayerCharacter(bool value) = 0;
    // Lives across room changes (kept by the game state, not the room).
    virtual bool IsPersistent() const = 0;
    virtual void SetIsPersistent(bool value) = 0;
    virtual void SetIsEliteBoss(bool value) = 0;
    virtual void SetIsBoss(bool value) = 0;
    virtual void SetIsRareEnemy(bool value) = 0;
    virtual void SetIsDead(bool dead) = 0;

    // Hit points; the maximum includes the running life buffs.
    virtual double CurrentHp() const = 0;
    virtual void SetCurrentHp(double hp) = 0;
    virtual double CurrentHpMax() const = 0;

    // What the AI pursues, and what the body applies each step.
    virtual ICharacterInstance* TargetCharacter() const = 0;
    virtual void SetTargetCharacter(ICharacterInstance* target) = 0;
    // The zero point means no manual target.
    virtual engine::Vector3 ManualTargetPos() const = 0;
    virtual void SetManualTargetPos(engine::Vector3 point) = 0;
    virtual engine::Vector3 Velocity() const = 0;
    virtual void SetVelocity(engine::Vector3 velocity) = 0;
    virtual engine::Vector3 Facing() const = 0;
    virtual void SetFacing(engine::Vector3 facing) = 0;
    // The body's forward axis.
    virtual engine::Vector3 GetForward() const = 0;
    // Turns the facing through whole turns over the duration along the easing (the body's spin).
    virtual engine::Routine spinAroundRoutine(int totalSpinCount, float totalDuration, Easing::Function easing) = 0;

    // Death and ailment.
    virtual engine::Vector3 PositionAtTimeOfDeath() const = 0;
    virtual void SetPositionAtTimeOfDeath(engine::Vector3 point) = 0;
    virtual GameLogic::StatusAilmentType StatusAilmentType() const = 0;
    virtual void SetStatusAilmentType(GameLogic::StatusAilmentType type) = 0;

    // Raises the prototype's level, then heals to the new maximum (silently).
    virtual void LevelUp(int levelsToAdd) = 0;
    // The piece the stat provider holds in the slot; setting one lowers the hit points to a
    // lower new maximum.
    virtual std::shared_ptr<IUserEquipment> GetEquipment(EquipmentSlot slot) const = 0;
    virtual void SetEquipment(EquipmentSlot slot, std::shared_ptr<IUserEquipment> equipment) = 0;
};

} // namespace GameLogic
