/*
 * Runs the Huge skill as a routine: it starts two buffs on the character and then waits for the
 * configured duration, so that skill and buffs cover the same time.
 */
#include "simulation/skills/HugeSkill.h"

#include <memory>

#include "engine/Log.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IBuffSystem.h"
#include "simulation/characters/Buff.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_Huge.h"

namespace GameLogic {

engine::Routine HugeSkill::ExecuteRoutine(CharacterInstance& character, int, SkillExecutionStats&) {
    const auto config = ConfigSkill::GetData<ConfigSkill_Huge>();
    if (!config) {
        engine::Log::Error("Huge: no skill configuration");
        co_return;
    }
    if (IBuffSystem* buffs = Binder::BuffSystem()) {
        // Both buffs carry the value 0.
        buffs->StartBuff(&character, std::make_shared<Buff>(BuffType::HugeSkillUpAttack, 0.0f), config->Duration);
        buffs->StartBuff(&character, std::make_shared<Buff>(BuffType::HugeSkillUpDefence, 0.0f), config->Duration);
    }
    // The wait happens even without a buff system, so the skill's length does not depend on it.
    co_await TimeUtil::WaitForFixedSeconds(config->Duration);
}

} // namespace GameLogic
