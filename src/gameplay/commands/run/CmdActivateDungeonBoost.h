#pragma once
#include "gamedata/master/skills/SkillType.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class IDungeonBoost;

// A boost box was opened (by the hero's touch, fromSkill NONE, or by a skill's hit): raises
// DungeonBoostActivated, whose handlers apply and show it, then destroys a single-use box.
class CmdActivateDungeonBoost final : public ICommand {
public:
    CmdActivateDungeonBoost(IDungeonBoost* dungeonBoost, SkillType fromSkill)
        : m_dungeonBoost(dungeonBoost), m_fromSkill(fromSkill) {}
    engine::Routine executeRoutine() override;

private:
    IDungeonBoost* m_dungeonBoost;
    SkillType m_fromSkill;
};

} // namespace GameLogic
