#include "gamedata/effect/PassiveEffectIndex.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "gamedata/effect/UserEffect.h"
#include "gamedata/effect/UserEffectGroup.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/user/UserEquipmentRow.h"

namespace GameLogic {

void PassiveEffectIndex::Clear() {
    m_entries.clear();
    m_runs.clear();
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
    auto key = [](const Entry& e) {
        return std::tuple(Group(e.type, e.condition), e.type, e.condition, e.conditionValue);
    };
    std::sort(m_entries.begin(), m_entries.end(), [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
    m_runs.clear();
    m_start.fill(0);
    for (const Entry& e : m_entries) {
        if (!m_runs.empty() && m_runs.back().type == e.type && m_runs.back().condition == e.condition &&
            m_runs.back().conditionValue == e.conditionValue) {
            m_runs.back().rate += e.rate;
            continue;
        }
        m_runs.push_back({e.type, e.condition, e.conditionValue, e.rate});
        ++m_start[Group(e.type, e.condition) + 1];
    }
    for (std::size_t g = 1; g <= GROUPS; ++g) m_start[g] += m_start[g - 1];
    m_entries.clear();
}

bool PassiveEffectIndex::IsExact() const { return m_magnitude <= std::numeric_limits<int32_t>::max(); }

bool PassiveEffectIndex::HaveEffectInGroup(const UserEffectSearchData& search, std::size_t g) const {
    const EffectDefs::EffectType type = search.GetEffectType();
    const EffectDefs::ConditionType condition = search.GetConditionType();
    for (uint32_t i = m_start[g]; i < m_start[g + 1]; ++i) {
        const Run& r = m_runs[i];
        if (r.type == type && r.condition == condition && search.IsMatchConditionValue(r.conditionValue)) return true;
    }
    return false;
}

int32_t PassiveEffectIndex::GetEffectRateInGroup(const UserEffectSearchData& search, std::size_t g) const {
    const EffectDefs::EffectType type = search.GetEffectType();
    const EffectDefs::ConditionType condition = search.GetConditionType();
    int64_t total = 0;
    for (uint32_t i = m_start[g]; i < m_start[g + 1]; ++i) {
        const Run& r = m_runs[i];
        if (r.type == type && r.condition == condition && search.IsMatchConditionValue(r.conditionValue)) total += r.rate;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace GameLogic
