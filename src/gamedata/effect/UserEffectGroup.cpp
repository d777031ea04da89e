/*
 * Builds the effects of one enchant skill from the master tables and answers passive searches over
 * them. The constructor fills the effect list and the type mask together, and no method here
 * changes either afterwards, so the two stay in step. The presence and rate queries test the mask
 * first and walk the list only when the searched type's bit is set.
 */
#include "gamedata/effect/UserEffectGroup.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/formatting/NumberFormat.h"
#include "foundation/formatting/StringExtensions.h"
#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/effect/EffectSum.h"
#include "gamedata/master/equipment/Effect.h"
#include "gamedata/master/equipment/EffectGroup.h"

namespace GameLogic {

UserEffectGroup::UserEffectGroup(int32_t enchantSkillId, int32_t downRate) {
    const Master* master = detail::RegisteredMaster();
    const EnchantSkill* skills = master ? master->GetTable<EnchantSkill>() : nullptr;
    m_enchantSkillData = skills ? skills->GetData(enchantSkillId) : nullptr;
    if (!m_enchantSkillData) {
        engine::Log::Warning("UserEffectGroup: no enchant skill " + std::to_string(enchantSkillId) +
                             "; the slot carries no effect");
        // The list stays empty and the mask 0, so searches find nothing and the text is one empty
        // string.
        return;
    }
    const EffectGroup* groups = master->GetTable<EffectGroup>();
    const Effect* effects = master->GetTable<Effect>();
    if (!groups || !effects) {
        return;
    }
    for (const auto& member : groups->GetList(m_enchantSkillData->EffectGroupId)) {
        if (auto effect = effects->GetData(member->EffectId)) {
            m_userEffectList.emplace_back(std::move(effect), downRate);
            // A buff adds no bit but stays in the list, because the description still takes its
            // rate as an argument.
            m_passiveTypeMask |= m_userEffectList.back().PassiveTypeBit();
        }
    }
}

// The pointers lead into this group's own list, so they must not outlive the group.
std::vector<const UserEffect*> UserEffectGroup::GetUserEffectList(const UserEffectSearchData& search) const {
    std::vector<const UserEffect*> matching;
    for (const auto& effect : m_userEffectList) {
        if (effect.IsMatchPassive(search)) {
            matching.push_back(&effect);
        }
    }
    return matching;
}

bool UserEffectGroup::HaveEffect(const UserEffectSearchData& search) const {
    // Types 64 apart share a bit (3 and 67), so a clear bit is a sure no, but a set one still
    // needs the exact comparison below.
    if (!(m_passiveTypeMask & UserEffect::TypeBit(search.GetEffectType()))) return false;
    return std::any_of(m_userEffectList.begin(), m_userEffectList.end(),
                       [&](const UserEffect& effect) { return effect.IsMatchPassive(search); });
}

int32_t UserEffectGroup::GetEffectRate(const UserEffectSearchData& search) const {
    if (!(m_passiveTypeMask & UserEffect::TypeBit(search.GetEffectType()))) return 0;
    EffectSum sum;
    for (const auto& effect : m_userEffectList) {
        sum.Add(effect.GetEffectRate(search));
    }
    return sum.Total();
}

std::vector<std::string> UserEffectGroup::GetEffectText() const {
    if (m_userEffectList.empty() || !m_enchantSkillData) {
        return {std::string()};
    }
    std::vector<FormatArg> percents;
    percents.reserve(m_userEffectList.size());
    for (const auto& effect : m_userEffectList) {
        // A rate of 1500 becomes 15 percent, and 1250 becomes 12.5.
        const float percent = static_cast<float>(effect.GetEffectRate()) * 0.01f;
        percents.emplace_back(NumberFormat::Format(percent, "#,0.##").value_or(std::string()));
    }
    return {StringExtensions::Formats(m_enchantSkillData->Description, percents)};
}

} // namespace GameLogic
