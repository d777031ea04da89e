#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/master/equipment/Effect.h"

namespace GameLogic {

class IUserEquipment;
class UserEffect;

// The passive effects of a stat provider's sources (its own effects and its pieces') grouped by
// effect type, so that a search reads only the effects of its type instead of asking every
// piece: the combat rules search several times per hit. Matching is that of
// UserEffect::IsMatchPassive. The answers equal the sources' own only while no sum of the
// rates can leave the 32-bit range (each source bounds its own total); IsExact says so.
// The answers of the ALWAYS groups and of those on the other side's kind do not change with
// the situation beyond that kind: they are worked out once, when the index is finished.
class PassiveEffectIndex {
public:
    void Clear();
    // Buffs are left out.
    void Add(const UserEffect& effect);
    // The effects of the piece's enchant skills; false (nothing added) when the piece is not a
    // row whose effects can be listed, so that the caller must ask the piece itself.
    bool Add(const IUserEquipment& piece);
    // Groups what was added; searches read only a finished index.
    void Finish();

    bool IsExact() const;
    // False when no effect of the type has the condition (true may also mean effects of broken
    // data sharing its group).
    bool MayHave(EffectDefs::EffectType type, EffectDefs::ConditionType condition) const {
        const std::size_t g = Group(type, condition);
        return m_start[g] != m_start[g + 1];
    }
    // Inline up to the group, so that the many searches of a hit that find an empty group cost
    // no call.
    bool HaveEffect(const UserEffectSearchData& search) const {
        const std::size_t g = search.GetGroup();
        if (m_start[g] == m_start[g + 1]) return false;
        if (const Answer* known = Known(search, g)) return known->any;
        return HaveEffectInGroup(search, g);
    }
    // The summed rate in ten-thousandths of the matching effects (exact only when IsExact).
    int32_t GetEffectRate(const UserEffectSearchData& search) const {
        const std::size_t g = search.GetGroup();
        if (m_start[g] == m_start[g + 1]) return 0;
        if (const Answer* known = Known(search, g)) return known->rate;
        return GetEffectRateInGroup(search, g);
    }

private:
    struct Entry {
        EffectDefs::EffectType type;
        EffectDefs::ConditionType condition;
        int32_t conditionValue;
        int32_t rate;
    };
    // The effects of one type, condition and condition value, summed: a search tests its
    // condition once per distinct value rather than once per effect.
    struct Run {
        EffectDefs::EffectType type;
        EffectDefs::ConditionType condition;
        int32_t conditionValue;
        int64_t rate;
    };
    // A search reads only its own group (UserEffectSearchData::GroupOf).
    static constexpr std::size_t TYPES = UserEffectSearchData::GROUP_TYPES;
    static constexpr std::size_t CONDITIONS = UserEffectSearchData::GROUP_CONDITIONS;
    static constexpr std::size_t GROUPS = UserEffectSearchData::GROUP_COUNT;
    static std::size_t Group(EffectDefs::EffectType type, EffectDefs::ConditionType condition) {
        return UserEffectSearchData::GroupOf(type, condition);
    }
    // A group's answer in one situation: whether an effect matched, and the clamped sum.
    struct Answer {
        bool any = false;
        int32_t rate = 0;
    };
    // What is known of a group beforehand, at the index of its first run.
    struct KnownAnswers {
        enum class Kind : uint8_t { None, Always, TargetKind } kind = Kind::None;
        // One answer for ALWAYS, one per EffectConditionTargetKind::KindIndex for the kinds.
        std::array<Answer, EffectConditionTargetKind::KIND_COUNT> answers{};
    };
    const Answer* Known(const UserEffectSearchData& search, std::size_t g) const {
        const KnownAnswers& known = m_known[m_start[g]];
        if (known.kind == KnownAnswers::Kind::Always) return search.IsAlways() ? &known.answers[0] : nullptr;
        if (known.kind == KnownAnswers::Kind::TargetKind) {
            const EffectConditionTargetKind* kind = search.TargetKind();
            return kind ? &known.answers[static_cast<std::size_t>(kind->KindIndex())] : nullptr;
        }
        return nullptr;
    }
    void WorkOutKnown(std::size_t g);
    Answer AnswerInGroup(const UserEffectSearchData& search, std::size_t g) const;
    // With the runs filtered by the given condition type rather than the search's.
    Answer AnswerInGroup(const UserEffectSearchData& search, std::size_t g, EffectDefs::ConditionType condition) const;
    bool HaveEffectInGroup(const UserEffectSearchData& search, std::size_t g) const;
    int32_t GetEffectRateInGroup(const UserEffectSearchData& search, std::size_t g) const;

    // Collected by Add, turned into runs by Finish.
    std::vector<Entry> m_entries;
    std::vector<Run> m_runs;
    // Parallel to m_runs; only a group's first entry is used.
    std::vector<KnownAnswers> m_known;
    // m_runs[m_start[g] .. m_start[g + 1]) is group g.
    std::array<uint32_t, GROUPS + 1> m_start{};
    // The sum of the rates' magnitudes: a bound on every partial sum.
    int64_t m_magnitude = 0;
};

} // namespace GameLogic
