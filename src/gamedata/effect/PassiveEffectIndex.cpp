#include "gamedata/effect/PassiveEffectIndex.h"

#include <algorithm>
#include <limits>

#include "gamedata/effect/UserEffect.h"
#include "gamedata/effect/UserEffectGroup.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/user/UserEquipmentRow.h"

namespace GameLogic {

void PassiveEffectIndex::Clear() {
    m_entries.clear();
    m_start.fill(0);
    m_magnitude = 0;
}

void PassiveEffectIndex::Add(const UserEffect& effect) {
    if (effect.IsBuff()) return;
    m_entries.push_back({effect.GetEffectType(), effect.GetCondition(), effect.GetConditionValue(), effect.GetEffectRate()});
    m_magnitude += effect.GetEffectRate() < 0 ? -int64_t{effect.GetEffectRate()} : int64_t{effect.GetEffectRate()};
}

bool PassiveEffectIndex::Add(const IUserEquipment& piece) {
    const auto* row = dynamic_cast<const UserEquipmentRow*>(&piece);
    if (!row) return false;
    for (const UserEffectGroup& group : row->GetEffectGroups())
        for (const UserEffect& effect : group.GetUserEffects()) Add(effect);
    return true;
}

void PassiveEffectIndex::Finish() {
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return Group(a.type, a.condition) < Group(b.type, b.condition); });
    m_start.fill(0);
    for (const Entry& e : m_entries) ++m_start[Group(e.type, e.condition) + 1];
    for (std::size_t g = 1; g <= GROUPS; ++g) m_start[g] += m_start[g - 1];
}

bool PassiveEffectIndex::IsExact() const { return m_magnitude <= std::numeric_limits<int32_t>::max(); }

bool PassiveEffectIndex::HaveEffect(const UserEffectSearchData& search) const {
    const EffectDefs::EffectType type = search.GetEffectType();
    const EffectDefs::ConditionType condition = search.GetConditionType();
    const std::size_t g = Group(type, condition);
    for (uint32_t i = m_start[g]; i < m_start[g + 1]; ++i) {
        const Entry& e = m_entries[i];
        if (e.type == type && e.condition == condition && search.IsMatchConditionValue(e.conditionValue))
            return true;
    }
    return false;
}

int32_t PassiveEffectIndex::GetEffectRate(const UserEffectSearchData& search) const {
    const EffectDefs::EffectType type = search.GetEffectType();
    const EffectDefs::ConditionType condition = search.GetConditionType();
    const std::size_t g = Group(type, condition);
    int64_t total = 0;
    for (uint32_t i = m_start[g]; i < m_start[g + 1]; ++i) {
        const Entry& e = m_entries[i];
        if (e.type == type && e.condition == condition && search.IsMatchConditionValue(e.conditionValue))
            total += e.rate;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace GameLogic
