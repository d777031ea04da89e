#pragma once
#include "gamedata/master/skills/SkillType.h"

namespace GameLogic {

// The skill's configuration says it moves the character itself (excluding other such skills
// and basic attacks); false without a master row.
bool SkillTakesExternalControl(SkillType type);

} // namespace GameLogic
