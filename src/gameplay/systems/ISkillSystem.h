#pragma once
#include "engine/Routine.h"
#include "gamedata/master/skills/SkillType.h"

namespace GameLogic {

class ICharacterInstance;
class SkillExecutionStats;

// Skill cooldowns and skill activation.
class ISkillSystem {
public:
    virtual ~ISkillSystem() = default;
    // Ends the cooldown of every assigned skill type except the excluded one (NONE: none).
    virtual void endSkillCooldownTimers(SkillType excluded) = 0;
    // A build-up of -1 or less takes the skill's own; a null target means the character.
    virtual void activateSkill(ICharacterInstance* character, SkillType skillType, float overrideBuildupTime,
                               ICharacterInstance* overrideTargetCharacter) = 0;
    virtual float getSkillCooldownNormalizedProgress(SkillType skillType) const = 0;
    virtual float getSkillCooldownTimeRemaining(SkillType skillType) const = 0;

    // The skills themselves, as the activation command runs them. A skill's check before its
    // use may set PreExecuteFailed (only Omnislash has one).
    virtual void preExecuteSkill(ICharacterInstance* /*character*/, SkillType /*skillType*/, int /*rank*/,
                                 SkillExecutionStats& /*stats*/) {}
    // The routine of one use of the skill; an empty routine for a type that has none.
    virtual engine::Routine createSkillRoutine(ICharacterInstance* /*character*/, SkillType /*skillType*/, int /*rank*/,
                                               SkillExecutionStats& /*stats*/) {
        return {};
    }
};

} // namespace GameLogic
