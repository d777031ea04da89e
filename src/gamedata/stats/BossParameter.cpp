/*
 * Supplies what sets bosses apart from other monsters: the columns they grow from and sums over
 * their passive effects. The base class's SetLevel calls SelectColumns and stores the grown
 * values, so the elite flag has to be set before it.
 */
#include "gamedata/stats/BossParameter.h"

#include <algorithm>

#include "gamedata/Master.h"
#include "gamedata/TableServices.h"
#include "gamedata/effect/EffectSum.h"
#include "gamedata/effect/UserEffectSearchUtil.h"
#include "gamedata/master/equipment/Effect.h"

namespace GameLogic {

void BossParameter::SetData(std::shared_ptr<const BossDefs::Data> data) {
    m_data = std::move(data);
    SetRow(m_data);
    // Cleared before the early return, so that an object given a new row does not keep the effects
    // of its former boss.
    m_effects.clear();
    const Master* master = detail::RegisteredMaster();
    const Effect* effects = master ? master->GetTable<Effect>() : nullptr;
    if (!m_data || !effects) {
        return;
    }
    for (int32_t id : {m_data->EffectId1, m_data->EffectId2}) {
        if (id == 0) continue;
        if (auto effect = effects->GetData(id)) {
            m_effects.emplace_back(std::move(effect), 0);
        }
    }
}

MonsterParameter::Columns BossParameter::SelectColumns(const DungeonStatusDefs::Data& status) const {
    if (m_isElite) {
        return {status.PhysicalHpEliteBoss, status.PhysicalAttackEliteBoss, status.DropCoinEliteBoss,
                status.DropExpEliteBoss};
    }
    return {status.PhysicalHpBoss, status.PhysicalAttackBoss, status.DropCoinBoss, status.DropExpBoss};
}

bool BossParameter::HaveSkillEffect(const UserEffectSearchData& search) const {
    return std::any_of(m_effects.begin(), m_effects.end(), [&](const UserEffect& e) { return e.HaveEffect(search); });
}

double BossParameter::GetSkillEffectRate(const UserEffectSearchData& search, bool permyriad) const {
    EffectSum sum;
    for (const auto& effect : m_effects) {
        // Rates are added first and converted once at the end: 500 and 250 make 750, or 0.075 as a
        // fraction.
        sum.Add(effect.GetEffectRate(search));
    }
    return sum.Value(permyriad);
}

double BossParameter::GetSelfSkillEffectRate(EffectDefs::EffectType effectType,
                                             const IEffectCharacter& character) const {
    // The weapon is null because GetEquipment gives no piece for a monster.
    return UserEffectSearchUtil::SumSelfSituations(*this, effectType, character, nullptr);
}

} // namespace GameLogic
