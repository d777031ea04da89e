/*
 * Waits out the sharpening, announces the midpoint of the skill, puts an attack buff on the active
 * hero and waits once more before the routine ends. If the routine is stopped during the first
 * wait, neither the event nor the buff happens.
 */
#include "simulation/skills/WhetstoneSkill.h"

#include <memory>

#include "engine/Log.h"
#include "foundation/state_and_time/TimeUtil.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IBuffSystem.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/characters/Buff.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/ConfigSkill.h"
#include "simulation/skills/ConfigSkill_Whetstone.h"
#include "simulation/skills/SkillInstance.h"

namespace GameLogic {

engine::Routine WhetstoneSkill::ExecuteRoutine(CharacterInstance& character, int, SkillExecutionStats& stats) {
    const auto config = ConfigSkill::GetData<ConfigSkill_Whetstone>();
    if (!config) {
        engine::Log::Error("Whetstone: no skill configuration");
        co_return;
    }
    co_await TimeUtil::WaitForFixedSeconds(config->Duration);
    if (IEventBus* bus = Binder::EventBus())
        bus->CharacterSkillExecutionMidpoint(&character, SkillType::Whetstone, &stats);

    // Hero, skill instance and buff system are looked up after the wait and the event, since
    // either may have changed them. The buff goes to the active hero, even if another character
    // ran the skill.
    const GameState* state = Binder::GameState();
    ICharacterInstance* hero = state && state->Player ? state->Player->ActiveCharacter() : nullptr;
    const SkillInstance* instance = character.GetSkillInstance(SkillType::Whetstone);
    IBuffSystem* buffs = Binder::BuffSystem();
    if (hero && buffs) {
        // If the instance is gone by now, the buff still starts, with a rate of 0.
        const float rate = instance ? static_cast<float>(instance->GetDamageRate()) : 0.0f;
        buffs->StartBuff(hero, std::make_shared<Buff>(BuffType::UpAttack, rate), config->BuffDuration);
    }
    co_await TimeUtil::WaitForFixedSeconds(config->WaitBeforeMoving);
}

} // namespace GameLogic
