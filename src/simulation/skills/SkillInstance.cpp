/*
 * Answers questions about a character's active skill by joining three sources: the master row of
 * the skill id, the owner's unit skill of that id, and the level row found from the two. Nothing
 * is cached, so each call sees the current owner, level and effects. Owner, parameter, master and
 * table may each be absent, and every getter then falls back to a neutral value.
 */
#include "simulation/skills/SkillInstance.h"

#include "engine/Time.h"
#include "gamedata/Master.h"
#include "gamedata/attribute/AttributeFactory.h"
#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/master/skills/ActiveSkillLevelStatus.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/skills/ConfigSkill.h"

namespace GameLogic {

std::shared_ptr<ActiveSkillDefs::Data> SkillInstance::ActiveSkillData() const {
    GameLogic::Master* master = Binder::Master();
    auto* table = master ? master->GetTable<ActiveSkill>() : nullptr;
    return table ? table->GetData(m_activeSkillId) : nullptr;
}

float SkillInstance::GetBuildupTime() const {
    auto row = ActiveSkillData();
    return row ? row->BuildupTime() : 0.0f;
}

// The result points into the owner's own skill list, so use it at once and do not store it.
const UserUnitDefs::ActiveSkill* SkillInstance::GetUnitActiveSkill() const {
    GameLogic::CharacterInstance* owner = CharacterInstance();
    IParameter* parameter = owner ? owner->GetParameter() : nullptr;
    const auto* unitSkills = parameter ? parameter->GetActiveSkills() : nullptr;
    if (!unitSkills) return nullptr;
    for (const auto& unitSkill : *unitSkills)
        if (unitSkill.SkillId == m_activeSkillId) return &unitSkill;
    return nullptr;
}

int SkillInstance::GetLevel() const {
    auto row = GetActiveSkillLevelStatus();
    // A missing row counts as level 1, whereas the damage rate and the three values fall back to
    // 0.
    return row ? row->Level : 1;
}

float SkillInstance::GetCooldownTime() const {
    auto row = ActiveSkillData();
    if (!row) return 0.0f;
    const double c = row->RealCoolDown;
    double r = 0.0;
    if (GameLogic::CharacterInstance* owner = CharacterInstance())
        if (IParameter* parameter = owner->GetParameter()) {
            const EffectConditionAlways always;
            r = parameter->GetSkillEffectRate(
                UserEffectSearchData(EffectDefs::EffectType::SKILL_COOL_TIME_SHORT, always), true);
        }
    // With a cooldown of 10 and a rate of 0.2 this gives 10 - 2 = 8 seconds; without an owner the
    // rate stays 0 and the full cooldown applies.
    return static_cast<float>(c - c * r);
}

std::shared_ptr<ActiveSkillLevelStatusDefs::Data> SkillInstance::GetActiveSkillLevelStatus() const {
    const UserUnitDefs::ActiveSkill* unitSkill = GetUnitActiveSkill();
    GameLogic::Master* master = Binder::Master();
    auto* table = master ? master->GetTable<ActiveSkillLevelStatus>() : nullptr;
    if (!unitSkill || !table) return nullptr;
    // The key is the pair of skill id and level, so each level has its own row.
    return table->GetData({unitSkill->SkillId, unitSkill->Level});
}

double SkillInstance::GetDamageRate() const {
    auto row = GetActiveSkillLevelStatus();
    double d = row ? row->RealDamageRate : 0.0;
    GameLogic::CharacterInstance* owner = CharacterInstance();
    IParameter* parameter = owner ? owner->GetParameter() : nullptr;
    if (!parameter) return d;
    const EffectConditionAlways always;
    const UserEffectSearchData search(EffectDefs::EffectType::SKILL_CONTINUOUS_ACTIVATION, always);
    // Checked first, so that an owner without the effect keeps the plain rate and is not
    // multiplied by a rate for something it lacks.
    if (!parameter->HaveSkillEffect(search)) return d;
    // A tick is 100 nanoseconds, so the 10-second window is 100,000,000 ticks.
    constexpr int64_t kTicksPerSecond = 10'000'000;
    const int64_t last = owner->LastExecuteSkillDateTime();
    const int64_t now = engine::Time::LocalNowTicks();
    // Both ends are included. A last use that lies in the future, as after the local clock was set
    // back, earns no bonus.
    if (now >= last && now <= last + static_cast<int64_t>(ConfigSkill::INTERVAL_SECOND * kTicksPerSecond))
        d *= parameter->GetSkillEffectRate(search, true);
    return d;
}

const IAttribute* SkillInstance::GetAttribute() const {
    auto row = ActiveSkillData();
    // Without a row the factory is given the zero value of AttributeType.
    return AttributeFactory::Create(row ? row->Attribute : AttributeType{});
}

int32_t SkillInstance::GetValue1() const {
    auto row = GetActiveSkillLevelStatus();
    return row ? row->Value1 : 0;
}

int32_t SkillInstance::GetValue2() const {
    auto row = GetActiveSkillLevelStatus();
    return row ? row->Value2 : 0;
}

int32_t SkillInstance::GetValue3() const {
    auto row = GetActiveSkillLevelStatus();
    return row ? row->Value3 : 0;
}

} // namespace GameLogic
