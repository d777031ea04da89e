#pragma once
#include "engine/Math.h"
#include "gamedata/master/skills/SkillType.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// A player character's hit breaks the boost boxes whose bodies overlap the sphere; monsters
// never break boxes.
class CmdHitDestructibles final : public ICommand {
public:
    CmdHitDestructibles(ICharacterInstance* sourceCharacter, engine::Vector3 position, float radius,
                        SkillType fromSkill)
        : m_sourceCharacter(sourceCharacter), m_position(position), m_radius(radius), m_fromSkill(fromSkill) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* sourceCharacter, engine::Vector3 position, float radius,
                              SkillType fromSkill);

private:
    ICharacterInstance* m_sourceCharacter;
    engine::Vector3 m_position;
    float m_radius;
    SkillType m_fromSkill;
};

} // namespace GameLogic
