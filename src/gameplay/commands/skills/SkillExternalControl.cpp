/*
 * Looks up the external-control flag in the ActiveSkill master table; a missing master, table or
 * row gives false, so callers need no checks.
 */
#include "gameplay/commands/skills/SkillExternalControl.h"

#include "gamedata/Master.h"
#include "gamedata/master/skills/ActiveSkill.h"
#include "gameplay/Binder.h"

namespace GameLogic {

bool SkillTakesExternalControl(SkillType type) {
    const Master* master = Binder::Master();
    const ActiveSkill* table = master ? master->GetTable<ActiveSkill>() : nullptr;
    auto row = table ? table->GetData(type) : nullptr;
    return row && row->ExternalControl();
}

} // namespace GameLogic
