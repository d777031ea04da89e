/*
 * Answers a fixed list of effect searches from a small cache with one slot per kind of the other
 * character. Get picks the slot, has WorkOut refill it when the provider or its stamp differs,
 * then copies it into the caller's spans. WorkOut sends the list to the stat provider as one
 * batch.
 */
#include "gamedata/effect/KindSearchRates.h"

#include <algorithm>
#include <vector>

#include "gamedata/effect/EffectConditionAlways.h"
#include "gamedata/effect/EffectConditionAppliedDamage.h"
#include "gamedata/effect/EffectConditionKill.h"
#include "gamedata/effect/EffectConditionTakenDamage.h"
#include "gamedata/effect/IEffectCharacter.h"
#include "gamedata/effect/UserEffectSearchData.h"
#include "gamedata/stats/IParameter.h"

namespace GameLogic {

void KindSearchRates::Get(const IEffectCharacter& character, const IEffectCharacter* other, std::span<double> rates,
                          std::span<bool> found) const {
    const IParameter* parameter = character.GetParameter();
    const uint64_t stamp = parameter ? parameter->EffectsStamp() : 0;
    // The kind conditions only read the other character's side and boss flag.
    Kept& kept = m_kept[static_cast<std::size_t>(EffectConditionTargetKind::KindIndexOf(other))];
    // A stamp of 0 rules out reuse: the slot is refilled on every such call and keeps a null
    // parameter. A slot remembers one provider, so two characters alternating on the same kind
    // refill it each time.
    if (stamp == 0 || kept.parameter != parameter || kept.stamp != stamp) {
        if (parameter) {
            WorkOut(*parameter, other, kept);
        } else {
            kept.rates.fill(0.0);
            kept.found.fill(false);
        }
        kept.parameter = stamp != 0 ? parameter : nullptr;
        kept.stamp = stamp;
    }
    // Spans may be shorter or longer than the list; surplus places get 0 or false.
    const std::size_t n = std::min(rates.size(), m_count);
    for (std::size_t i = 0; i < n; ++i) rates[i] = kept.rates[i];
    for (std::size_t i = n; i < rates.size(); ++i) rates[i] = 0.0;
    const std::size_t m = std::min(found.size(), m_count);
    for (std::size_t i = 0; i < m; ++i) found[i] = kept.found[i];
    for (std::size_t i = m; i < found.size(); ++i) found[i] = false;
}

void KindSearchRates::WorkOut(const IParameter& parameter, const IEffectCharacter* other, Kept& kept) const {
    // Declared before the searches built from them, so they outlive them.
    const EffectConditionAlways always;
    const EffectConditionAppliedDamage applied(other);
    const EffectConditionTakenDamage taken(other);
    const EffectConditionKill kill(other);
    std::vector<UserEffectSearchData> searches;
    searches.reserve(m_count);
    std::vector<std::size_t> places;
    places.reserve(m_count);
    kept.rates.fill(0.0);
    kept.found.fill(false);
    for (std::size_t i = 0; i < m_count; ++i) {
        const Search& s = m_searches[i];
        switch (s.condition) {
        case EffectDefs::ConditionType::ALWAYS: searches.emplace_back(s.type, always); break;
        case EffectDefs::ConditionType::APPLIED_DAMAGE: searches.emplace_back(s.type, applied); break;
        case EffectDefs::ConditionType::TAKEN_DAMAGE: searches.emplace_back(s.type, taken); break;
        case EffectDefs::ConditionType::KILL: searches.emplace_back(s.type, kill); break;
        // Skips the push into places too, so this search keeps the 0 and false filled in above.
        default: continue;
        }
        places.push_back(i);
    }
    std::vector<double> found(searches.size(), 0.0);
    parameter.GetSkillEffectRates(searches, found);
    // Puts the compact results back in list order: if the second of three searches was skipped,
    // places is {0, 2} and found[1] goes to rates[2].
    for (std::size_t j = 0; j < places.size(); ++j) {
        kept.rates[places[j]] = found[j];
        kept.found[places[j]] = parameter.HaveSkillEffect(searches[j]);
    }
}

} // namespace GameLogic
