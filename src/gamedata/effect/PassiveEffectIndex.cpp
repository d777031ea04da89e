/*
 * Turns a loose collection of passive effects into sorted, summed runs that a search can read by
 * group. The order of use is Clear, Add for each source, Finish, then searches. Finish also works
 * out beforehand the groups whose answer depends on nothing more than the other character's kind;
 * the remaining groups are scanned run by run at each search.
 */
#include "gamedata/effect/PassiveEffectIndex.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "gamedata/effect/EffectConditionAppliedDamage.h"
#include "gamedata/effect/UserEffect.h"
#include "gamedata/effect/UserEffectGroup.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/user/equipment/UserEquipmentRow.h"

namespace GameLogic {

namespace {

// A character of a given side and boss flag, for working out the kind conditions' answers.
class KindStandIn final : public IEffectCharacter {
public:
    KindStandIn(bool player, bool boss) : m_player(player), m_boss(boss) {}
    // The null and the 0 below are never looked at by a kind test, which reads just the two flags.
    IParameter* GetParameter() const override { return nullptr; }
    float GetCurrentHpNormalized() const override { return 0.0f; }
    bool GetIsPlayerCharacter() const override { return m_player; }
    bool GetIsBoss() const override { return m_boss; }

private:
    bool m_player;
    bool m_boss;
};

} // namespace

void PassiveEffectIndex::Clear() {
    m_entries.clear();
    m_runs.clear();
    m_known.clear();
    // Equal bounds make every group empty, so searches return before they index the now empty
    // m_known.
    m_start.fill(0);
    m_magnitude = 0;
}

void PassiveEffectIndex::Add(const UserEffect& effect) {
    if (effect.IsBuff()) return;
    m_entries.push_back(
        {effect.GetEffectType(), effect.GetCondition(), effect.GetConditionValue(), effect.GetEffectRate()});
    // Widened to 64 bits before negating, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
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
    // The group comes first so that its runs lie side by side; the other fields bring equal
    // effects together, which the merge below relies on as it compares with the last run only.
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
        // Counts one place ahead, so that the running sum turns counts into start positions. With
        // 3 runs in group 2 and 1 in group 5, m_start[3] to m_start[5] become 3 and later places
        // 4: group 2 is [0, 3) and group 5 is [3, 4).
        ++m_start[Group(e.type, e.condition) + 1];
    }
    for (std::size_t g = 1; g <= GROUPS; ++g) m_start[g] += m_start[g - 1];
    // A further Finish would build from later additions alone, so changing the index means Clear
    // and adding everything again.
    m_entries.clear();
    m_known.assign(m_runs.size(), KnownAnswers{});
    // Needs the final m_start and a sized m_known; WorkOutKnown reads a group's first run, hence
    // the test for empty groups.
    for (std::size_t g = 0; g < GROUPS; ++g)
        if (m_start[g] != m_start[g + 1]) WorkOutKnown(g);
}

// Stricter than the plain total: rates of 2000000000 and -2000000000 sum to 0, but their magnitude
// of 4000000000 makes the index inexact.
bool PassiveEffectIndex::IsExact() const { return m_magnitude <= std::numeric_limits<int32_t>::max(); }

void PassiveEffectIndex::WorkOutKnown(std::size_t g) {
    // The group of the other values may hold several (type, condition) pairs.
    const Run& first = m_runs[m_start[g]];
    // One stored answer could not serve several pairs, so such a group keeps Kind::None and is
    // scanned.
    if (static_cast<uint32_t>(first.type) >= TYPES - 1 || static_cast<uint32_t>(first.condition) >= CONDITIONS - 1)
        return;
    KnownAnswers& known = m_known[m_start[g]];
    switch (first.condition) {
    case EffectDefs::ConditionType::ALWAYS: {
        const EffectConditionAlways always;
        known.answers[0] = AnswerInGroup(UserEffectSearchData(first.type, always), g);
        known.kind = KnownAnswers::Kind::Always;
        return;
    }
    case EffectDefs::ConditionType::APPLIED_DAMAGE:
    case EffectDefs::ConditionType::TAKEN_DAMAGE:
    case EffectDefs::ConditionType::KILL: {
        // The three share the kind test; the runs are filtered by the group's own condition.
        auto answer = [&](const IEffectCharacter* character) {
            // Its own type is APPLIED_DAMAGE, so without the explicit condition passed below, the
            // TAKEN_DAMAGE and KILL groups would match no run.
            const EffectConditionAppliedDamage kind(character);
            return AnswerInGroup(UserEffectSearchData(first.type, kind), g, first.condition);
        };
        known.answers[0] = answer(nullptr);
        for (const bool player : {false, true})
            for (const bool boss : {false, true}) {
                const KindStandIn standIn(player, boss);
                const EffectConditionAppliedDamage probe(&standIn);
                // Stored under the same KindIndex that Known looks up: a boss not on the player's
                // side goes to 2, a player character that is no boss to 3.
                known.answers[static_cast<std::size_t>(probe.KindIndex())] = answer(&standIn);
            }
        known.kind = KnownAnswers::Kind::TargetKind;
        return;
    }
    // Other conditions, such as those on hit points or the weapon, can change between searches and
    // are tested each time.
    default: return;
    }
}

PassiveEffectIndex::Answer PassiveEffectIndex::AnswerInGroup(const UserEffectSearchData& search, std::size_t g) const {
    return AnswerInGroup(search, g, search.GetConditionType());
}

PassiveEffectIndex::Answer PassiveEffectIndex::AnswerInGroup(const UserEffectSearchData& search, std::size_t g,
                                                             EffectDefs::ConditionType condition) const {
    const EffectDefs::EffectType type = search.GetEffectType();
    Answer answer;
    int64_t total = 0;
    for (uint32_t i = m_start[g]; i < m_start[g + 1]; ++i) {
        const Run& r = m_runs[i];
        if (r.type == type && r.condition == condition && search.IsMatchConditionValue(r.conditionValue)) {
            answer.any = true;
            total += r.rate;
        }
    }
    // Clamped once, after the 64-bit sum, so the order of runs does not matter: 2000000000 +
    // 1000000000 - 1500000000 gives 1500000000, although the partial sum passes the 32-bit bound.
    answer.rate = static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    return answer;
}

// Stops at the first match and ignores the rate: effects of +500 and -500 merged into a run of 0
// still count as present.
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
    return AnswerInGroup(search, g).rate;
}

} // namespace GameLogic
