/*
 * Answers questions about an assigned skill from the master tables and its owner. Nothing is
 * cached, so level and cooldown follow the owner's current data on each call.
 */
#include "simulation/SkillInstance.h"

#include "gamedata/Master.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/master/ActiveSkillLevelStatus.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "simulation/CharacterInstance.h"

namespace GameLogic {

std::shared_ptr<ActiveSkillDefs::Data> SkillInstance::ActiveSkillData() const {
    GameLogic::Master* master = Binder::Master();
    auto* table = master ? master->GetTable<ActiveSkill>() : nullptr;
    return table ? table->GetData(m_activeSkillId) : nullptr;
}

int SkillInstance::GetLevel() const {
    // The type is qualified because the method CharacterInstance hides the class name in this
    // scope.
    GameLogic::CharacterInstance* owner = CharacterInstance();
    IParameter* parameter = owner ? owner->GetParameter() : nullptr;
    const auto* unitSkills = parameter ? parameter->GetActiveSkills() : nullptr;
    if (!unitSkills) return 1;
    for (const auto& unitSkill : *unitSkills) {
        if (unitSkill.SkillId != m_activeSkillId) continue;
        GameLogic::Master* master = Binder::Master();
        auto* table = master ? master->GetTable<ActiveSkillLevelStatus>() : nullptr;
        // Level rows are keyed by skill and level together: skill 7 at level 3 is looked up as (7,
        // 3).
        auto row = table ? table->GetData(std::make_pair(unitSkill.SkillId, unitSkill.Level)) : nullptr;
        return row ? row->Level : 1;
    }
    return 1;
}

float SkillInstance::GetCooldownTime() const {
    auto row = ActiveSkillData();
    if (!row) return 0.0f;
    const double c = row->RealCoolDown;
    // Stays 0 without an owner or its parameter, which leaves the full cooldown.
    double r = 0.0;
    if (GameLogic::CharacterInstance* owner = CharacterInstance())
        if (IParameter* parameter = owner->GetParameter()) {
            const EffectConditionAlways always;
            r = parameter->GetSkillEffectRate(UserEffectSearchData(EffectDefs::EffectType::SKILL_COOL_TIME_SHORT, always), true);
        }
    // A 10 second cooldown with a rate of 0.2 gives 10 - 10 x 0.2 = 8 seconds.
    return static_cast<float>(c - c * r);
}

} // namespace GameLogic
