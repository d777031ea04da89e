#pragma once
#include <memory>
#include <vector>

#include "gamedata/master/skills/SkillType.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;
class SkillExecutionStats;

// One use of an active skill, run on the character's body: a failed pre-check ends it at once
// without a trace; otherwise a skill that takes external control first stops the character's
// attack and its other such skills; then the activation, the build-up (the character stands
// still for that many seconds of fixed-step time), the skill's own routine, one more fixed step,
// control handed back, and the executed event. The running entry of the type is removed at the
// end; a stop (CmdStopSkill) skips the rest.
class CmdActivateSkill final : public ICommand {
public:
    CmdActivateSkill(ICharacterInstance* character, SkillType skillType, float buildUpTime,
                     std::shared_ptr<SkillExecutionStats> executionStats);
    engine::Routine executeRoutine() override;

private:
    ICharacterInstance* m_character;
    SkillType m_skillType;
    float m_buildUpTime;
    std::shared_ptr<SkillExecutionStats> m_executionStats;
    std::vector<SkillType> m_tempSkillTypeList;
};

} // namespace GameLogic
