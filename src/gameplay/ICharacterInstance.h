#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "gamedata/master/SkillType.h"

namespace GameLogic {

class Character;
class SkillInstance;

// A live, pooled character (hero or monster) as the logic layer sees it.
class ICharacterInstance {
public:
    virtual ~ICharacterInstance() = default;

    // The character's physics body: the owner of its character-specific command routines,
    // which stop when the character's object is deactivated or destroyed.
    virtual engine::Component* GetPhysicsBody() const = 0;

    // The prototype (stat provider and shared tuning); null on a pooled character not in use.
    virtual GameLogic::Character* Character() const = 0;

    virtual bool IsPlayerCharacter() const = 0;
    virtual bool IsBoss() const = 0;
    virtual bool IsEliteBoss() const = 0;
    virtual bool IsRareEnemy() const = 0;
    virtual bool IsDead() const = 0;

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
};

} // namespace GameLogic
